#pragma once

#include "Settings/Views/Kit/AccountExtra.h"

#include <QString>

// The providers whose account rows hold more than every row does, and what they hold.
namespace AccountExtras {

// The extra of the provider's row, for the row to place; null when its row has none.
AccountExtra *make(const QString &providerID, const AccountExtra::Context &context);

}
