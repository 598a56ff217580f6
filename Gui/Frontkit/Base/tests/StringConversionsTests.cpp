/*
 * Checks the conversions between UTF-8 strings and QString, and between byte vectors and
 * QByteArray. Text conversions stop at the first NUL and put a replacement character where the
 * bytes are not valid UTF-8. Byte conversions treat NUL as any other value and keep the full
 * length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Gui/Frontkit/Base/StringConversions.h"

using namespace Ordane::Gui;

namespace {

using namespace std::string_literals;

const QString kReplacement(QChar(0xFFFD));

} // namespace

TEST(StringConversionsTest, Utf8ToQStringEndsAtTheFirstNulAndReplacesInvalidSequences)
{
    // The s suffix keeps the bytes after a NUL; a plain literal would be cut there before the
    // conversion saw it. In "\xC3\x28" only the first byte is replaced, as 0x28 is a valid "(" by
    // itself. A null and an empty QString compare equal, so the table does not tell them apart.
    const struct {
        const char* label;
        std::string utf8;
        QString expected;
    } cases[] = {
        {"empty", "", QString()},
        {"ASCII", "Movie 1.mp4", "Movie 1.mp4"},
        {"non-ASCII", "Grüße, мир, 日本, 🎬", QString::fromUtf8("Grüße, мир, 日本, 🎬")},
        {"embedded NUL", "ab\0cd"s, "ab"},
        {"leading NUL", "\0ab"s, QString()},
        {"invalid sequence", "\xC3\x28", kReplacement + "("},
        {"lone continuation byte", "a\x80z", "a" + kReplacement + "z"},
        {"truncated sequence at the end: one per byte", "ab\xE6\x97", "ab" + kReplacement + kReplacement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Utf8ToQString(c.utf8), c.expected);
    }
}

TEST(StringConversionsTest, QStringToUtf8EndsAtTheFirstNul)
{
    const struct {
        const char* label;
        QString text;
        std::string expected;
    } cases[] = {
        {"null", QString(), ""},
        {"non-ASCII", QString::fromUtf8("Grüße, 日本"), "Grüße, 日本"},
        {"embedded NUL", QString("ab") + QChar(0) + "cd", "ab"},
        {"leading NUL", QChar(0) + QString("ab"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(QStringToUtf8(c.text), c.expected);
    }
}

TEST(StringConversionsTest, TextWithoutNulSurvivesTheRoundTrip)
{
    for (const QString& text : {QString("plain"), QString::fromUtf8("Ünïcödé ъ 語 🎬 \t\n"),
                                QString::fromUtf8("/home/user/Видео/фильм (1).mkv")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Utf8ToQString(QStringToUtf8(text)), text);
    }
}

TEST(StringConversionsTest, ByteVectorsKeepEveryByte)
{
    const std::vector<unsigned char> bytes = {0x00, 'a', 0x00, 0xFF, 0x80, 0x00};
    const QByteArray array = VectorByteToQByteArray(bytes);
    // The length must be given: without it QByteArray would stop at the leading NUL and come out
    // empty.
    EXPECT_EQ(array, QByteArray("\0a\0\xFF\x80\0", 6));
    EXPECT_EQ(QByteArrayToVectorByte(array), bytes);

    // Stricter than a check for emptiness: an empty vector has to give a null array.
    EXPECT_TRUE(VectorByteToQByteArray({}).isNull());
    EXPECT_TRUE(QByteArrayToVectorByte(QByteArray()).empty());
    EXPECT_TRUE(QByteArrayToVectorByte(QByteArray("")).empty());
}
