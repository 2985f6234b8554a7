#pragma once

#include <QByteArray>
#include <QString>

namespace Testing {

// A real Secret Service for one test: the test program runs again, filtered to `test`, inside a
// private session bus with a fresh login keyring (gnome-keyring, unlocked with a known password)
// in a temporary HOME. `flag` is set in that inner run to the private bus's address.
//
//   if (Testing::insidePrivateKeyring(flag)) {
//       if (!::testing::Test::HasFailure()) { ...work on the keyring... }
//       return;
//   }
//   Testing::runInPrivateKeyring(flag, "Suite.Name");
//
// insidePrivateKeyring fails the test when the flag does not name the bus it runs on.
// Skips when dbus-run-session or gnome-keyring-daemon is missing (fails under CI).
bool insidePrivateKeyring(const char *flag);
void runInPrivateKeyring(const char *flag, const QString &test);

} // namespace Testing
