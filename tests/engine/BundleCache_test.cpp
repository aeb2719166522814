// The bundle cache on disk: one copy per name and version, names kept inside their folder.
#include "engine/BundleCache.h"

#include <gtest/gtest.h>

#include "engine/support/TempFolder.h"

using namespace zolt::engine;

namespace {

// Makes versions that differ in their first byte only, which is enough to tell them apart.
Hash128 H(std::uint8_t first) {
    Hash128 h;
    h.bytes[0] = first;
    return h;
}

// The cache root is one setting for the whole process, so each test points it into its own
// temporary folder and resets it afterwards. Otherwise the next test would use a folder that is
// gone.
class BundleCacheTest : public ::testing::Test {
protected:
    BundleCacheTest() { BundleCache::SetRoot(folder / "cache"); }
    ~BundleCacheTest() override { BundleCache::SetRoot({}); }
    zolt::test::TempFolder folder;
};

}  // namespace

// Name and version together form the key: the same version under two names, or two versions of one
// name, are separate copies.
TEST_F(BundleCacheTest, KeepsOneCopyPerNameAndVersion) {
    const std::vector<std::uint8_t> v1{1, 2, 3}, v2{4, 5};
    EXPECT_FALSE(BundleCache::Has("city", H(1)));
    EXPECT_FALSE(BundleCache::Read("city", H(1)));
    ASSERT_TRUE(BundleCache::Store("city", H(1), v1));
    ASSERT_TRUE(BundleCache::Store("city", H(2), v2));
    ASSERT_TRUE(BundleCache::Store("packs/pack.hd", H(1), v2));
    EXPECT_EQ(*BundleCache::Read("city", H(1)), v1);
    EXPECT_EQ(*BundleCache::Read("city", H(2)), v2);
    // Storing a second version does not push out the first. Old versions stay until they are
    // removed.
    EXPECT_EQ(BundleCache::CachedVersions("city").size(), 2u);
    ASSERT_TRUE(BundleCache::Store("city", H(1), v2));  // replaced whole
    EXPECT_EQ(*BundleCache::Read("city", H(1)), v2);

    BundleCache::Remove("city", H(2));
    EXPECT_EQ(BundleCache::CachedVersions("city"), std::vector<Hash128>{H(1)});
    EXPECT_TRUE(BundleCache::ClearAllCachedVersions("city"));
    EXPECT_TRUE(BundleCache::CachedVersions("city").empty());
    EXPECT_TRUE(BundleCache::Has("packs/pack.hd", H(1)));  // other names untouched
    EXPECT_TRUE(BundleCache::ClearCache());
    EXPECT_FALSE(BundleCache::Has("packs/pack.hd", H(1)));
    // Clearing removes the root folder itself, and clearing again with no folder there still
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder / "cache"));
    EXPECT_TRUE(BundleCache::ClearCache());  // nothing to clear is no error
}

// Names with slashes, dots or percent signs are stored and read back like others, but must not act
// as paths.
TEST_F(BundleCacheTest, NamesNeverLeaveTheirFolder) {
    const std::vector<std::uint8_t> bytes{9};
    for (const char* name : {"../escape", "/abs", "..", "a/b", "a%2Fb"}) {
        ASSERT_TRUE(BundleCache::Store(name, H(1), bytes)) << name;
        EXPECT_EQ(*BundleCache::Read(name, H(1)), bytes) << name;
    }
    // Every copy is one level below the root, and nothing was written beside it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "cache");
    // A copy lies at root, then a folder for the name, then the file, so going up twice from the
    // file must give the root.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "cache"))
        if (entry.is_regular_file())
            EXPECT_EQ(entry.path().parent_path().parent_path(), folder / "cache");
    EXPECT_FALSE(BundleCache::Store("", H(1), bytes));
    // Clearing an awkward name may remove only that name's folder, so the root has to be there
    // afterwards.
    EXPECT_TRUE(BundleCache::ClearAllCachedVersions("../escape"));
    EXPECT_TRUE(std::filesystem::exists(folder / "cache"));
}
