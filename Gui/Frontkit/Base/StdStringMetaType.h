#pragma once

#include <string>

#include <QMetaType>

// std::string as a Qt meta type, which the program's signals, slots and item data carry: declared once, here, for
// every header that names it in a signature or a QVariant.
Q_DECLARE_METATYPE(std::string)
