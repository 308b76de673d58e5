/// Which keys follow the account at sign-in and sign-out. Anonymous players keep account keys and
/// device keys in one store, so they are told apart by name. A new account key must be added here.
#pragma once

#include <QString>

namespace AccountKeys {

bool DoesMove(const QString& key);

} // namespace AccountKeys
