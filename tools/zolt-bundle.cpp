// zolt-bundle: packs asset bundles and their manifest for the content host.
//
//   zolt-bundle pack <folder> <bundle-file>
//       Every regular file below <folder> becomes one asset, named after the file without its
//       extension, of the type Texture2D for .png/.jpg/.jpeg files and TextAsset otherwise.
//   zolt-bundle manifest <bundles-folder> <platform> [<bundle>=<dependency>,<dependency>...]...
//       Writes <bundles-folder>/<platform>, the manifest bundle of every bundle file below the
//       folder (named by its path relative to the folder): each bundle's complete dependency list
//       from the direct ones given, its version hash (the first 16 bytes of its SHA-256), its
//       SHA-256 and size. A bundle whose last name step holds a '.' ("pack.hd") is a variant.
//
// The layout a content host serves: <host>/AssetBundles/Production/<platform>/<bundle> and
// <host>/AssetBundles/Production/<platform>/<platform> for the manifest. Exit status 0 on
// success, 1 on any error (with one line on standard error), 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Log.h"
#include "engine/Sha256.h"

namespace fs = std::filesystem;
using zolt::engine::Asset;
using zolt::engine::AssetBundle;
using zolt::engine::AssetBundleManifest;
using zolt::engine::Sha256;

namespace {

int Usage() {
    std::cerr << "usage: zolt-bundle pack <folder> <bundle-file>\n"
                 "       zolt-bundle manifest <bundles-folder> <platform> "
                 "[<bundle>=<dependency>,...]...\n";
    return 2;
}

int Error(const std::string& text) {
    std::cerr << "zolt-bundle: " << text << "\n";
    return 1;
}

bool ReadAll(const fs::path& file, std::vector<std::uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteAll(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Regular files below `folder`, by relative path, so the output does not depend on the order
// in which the file system lists them.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

int Pack(const fs::path& folder, const fs::path& output) {
    if (!fs::is_directory(folder)) return Error(folder.string() + " is not a folder");
    std::vector<Asset> assets;
    for (const fs::path& relative : FilesBelow(folder)) {
        Asset asset;
        asset.name = relative.stem().string();
        std::string extension = Lower(relative.extension().string());
        asset.type = extension == ".png" || extension == ".jpg" || extension == ".jpeg"
                         ? "Texture2D"
                         : "TextAsset";
        if (!ReadAll(folder / relative, asset.bytes))
            return Error("cannot read " + relative.string());
        assets.push_back(std::move(asset));
    }
    std::string error;
    auto bytes = AssetBundle::Write(assets, &error);
    if (!bytes) return Error(error);
    if (!WriteAll(output, *bytes)) return Error("cannot write " + output.string());
    std::cout << output.string() << ": " << assets.size() << " assets, " << bytes->size()
              << " bytes\n";
    return 0;
}

// Dependencies of dependencies first, each once, the bundle itself left out.
void Complete(const std::string& name,
              const std::map<std::string, std::vector<std::string>>& direct,
              std::set<std::string>& visiting, std::vector<std::string>& out) {
    auto it = direct.find(name);
    if (it == direct.end()) return;
    for (const std::string& d : it->second) {
        if (visiting.count(d)) continue;  // a cycle: already on the way
        visiting.insert(d);
        Complete(d, direct, visiting, out);
        if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    }
}

int Manifest(const fs::path& folder, const std::string& platform,
             const std::vector<std::string>& dependencyArgs) {
    if (!fs::is_directory(folder)) return Error(folder.string() + " is not a folder");
    std::map<std::string, std::vector<std::string>> direct;
    for (const std::string& arg : dependencyArgs) {
        auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            return Error("bad dependency argument '" + arg + "'");
        std::vector<std::string>& list = direct[arg.substr(0, eq)];
        std::string_view rest = std::string_view(arg).substr(eq + 1);
        while (!rest.empty()) {
            auto comma = rest.find(',');
            std::string_view d = rest.substr(0, comma);
            if (!d.empty()) list.emplace_back(d);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }

    std::vector<AssetBundleManifest::Entry> entries;
    std::vector<std::string> variants;
    for (const fs::path& relative : FilesBelow(folder)) {
        std::string name = relative.generic_string();
        if (name == platform) continue;  // the manifest of an earlier run
        std::vector<std::uint8_t> bytes;
        if (!ReadAll(folder / relative, bytes)) return Error("cannot read " + name);
        std::string error;
        if (!AssetBundle::LoadFromMemory(bytes, &error))
            return Error(name + " is not a bundle: " + error);
        AssetBundleManifest::Entry entry;
        entry.name = name;
        entry.sha256 = Sha256::Compute(bytes);
        std::copy_n(entry.sha256.begin(), entry.hash.bytes.size(), entry.hash.bytes.begin());
        entry.size = bytes.size();
        std::set<std::string> visiting{name};
        Complete(name, direct, visiting, entry.dependencies);
        if (relative.filename().string().find('.') != std::string::npos) variants.push_back(name);
        entries.push_back(std::move(entry));
    }
    for (const auto& item : direct) {
        const std::string& name = item.first;
        const std::vector<std::string>& deps = item.second;
        if (std::none_of(entries.begin(), entries.end(), [&](auto& e) { return e.name == name; }))
            return Error("dependencies given for '" + name + "', which is not a bundle here");
        for (const std::string& d : deps)
            if (std::none_of(entries.begin(), entries.end(), [&](auto& e) { return e.name == d; }))
                return Error("'" + name + "' depends on '" + d + "', which is not a bundle here");
    }

    std::string error;
    auto manifest = AssetBundleManifest::Make(std::move(entries), std::move(variants), &error);
    if (!manifest) return Error(error);
    Asset asset;
    asset.name = std::string(AssetBundleManifest::kAssetName);
    asset.type = std::string(AssetBundleManifest::kAssetType);
    std::string json = manifest->Write();
    asset.bytes.assign(json.begin(), json.end());
    auto bytes = AssetBundle::Write({asset}, &error);
    if (!bytes) return Error(error);
    if (!WriteAll(folder / platform, *bytes)) return Error("cannot write the manifest");
    std::cout << (folder / platform).string() << ": " << manifest->GetAllAssetBundles().size()
              << " bundles\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zolt::engine::Log::SetConsole(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2]);
    if (args.size() >= 3 && args[0] == "manifest") {
        if (!AssetBundleManifest::IsValidBundleName(args[2]) ||
            args[2].find('/') != std::string::npos)
            return Error("bad platform name '" + args[2] + "'");
        return Manifest(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    }
    return Usage();
}
