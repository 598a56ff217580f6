#pragma once

// Crossings between UTF-8 std::string (the components' interfaces), QString (the widgets) and byte vectors.
// Stateless: safe on any thread.

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

namespace Ordane {
namespace Gui {

// Decodes the bytes up to the first NUL; each invalid UTF-8 sequence becomes U+FFFD.
QString Utf8ToQString(const std::string& text);
// Encodes as UTF-8; a U+0000 in the text ends the result there.
std::string QStringToUtf8(const QString& text);

// All bytes, NULs included; an empty vector gives a null QByteArray.
QByteArray VectorByteToQByteArray(const std::vector<unsigned char>& bytes);
// All size() bytes, NULs included.
std::vector<unsigned char> QByteArrayToVectorByte(const QByteArray& bytes);

} // namespace Gui
} // namespace Ordane
