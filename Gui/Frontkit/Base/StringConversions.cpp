/*
 * Converts by copying: the text functions stop at the first NUL while the byte functions go by
 * size, so binary data belongs with the latter.
 */
#include "Gui/Frontkit/Base/StringConversions.h"

#include <cstring>

namespace Ordane {
namespace Gui {

QString Utf8ToQString(const std::string& text)
{
    // Measured with strlen, not size(), so a NUL inside the string ends the text.
    return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(std::strlen(text.c_str())));
}

std::string QStringToUtf8(const QString& text)
{
    // constData() is NUL-terminated, and the string ends at the first NUL.
    return std::string(text.toUtf8().constData());
}

QByteArray VectorByteToQByteArray(const std::vector<unsigned char>& bytes)
{
    // data() of an empty vector may or may not be null; returning early gives the same null result
    // either way.
    if (bytes.empty())
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::vector<unsigned char> QByteArrayToVectorByte(const QByteArray& bytes)
{
    return std::vector<unsigned char>(bytes.cbegin(), bytes.cend());
}

} // namespace Gui
} // namespace Ordane
