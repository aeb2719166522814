#include "account/AccountManager.h"

namespace zolt {

bool AccountManager::IsLoggedIn() {
    return mIsFBAuthentificated || mIsGPAuthentificated || !accountEmail.empty();
}

void AccountManager::ResetData() {
    accountEmail.clear();
    mIsFBAuthentificated = false;
    mIsGPAuthentificated = false;
}

}  // namespace zolt
