// Scales the program's icon down to one size of the desktop's icon theme: IconScaler <source.png> <size>
// <output.png>. A build tool: the install carries what it writes. An icon is never scaled up.

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

namespace {

QImage ScaledIcon(const std::string& source, int size)
{
    const QImage icon(QString::fromLocal8Bit(source.c_str()));
    if (icon.isNull())
        throw std::runtime_error("cannot read the image [" + source + "]");
    if (size > icon.width() || size > icon.height())
        throw std::runtime_error("[" + source + "] is smaller than " + std::to_string(size) + "x" +
                                 std::to_string(size) + ": an icon is never scaled up");
    return icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// QSaveFile writes beside path and renames over it, so that path never holds half an image.
void WriteIcon(const QImage& icon, const std::string& path)
{
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(icon) || !file.commit())
        throw std::runtime_error("cannot write [" + path + "]: " + file.errorString().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc == 4 ? std::atoi(argv[2]) : 0;
    if (size <= 0 || argv[1][0] == '\0' || argv[3][0] == '\0') {
        std::cerr << "usage: IconScaler <source.png> <size> <output.png>\n";
        return EXIT_FAILURE;
    }
    try {
        WriteIcon(ScaledIcon(argv[1], size), argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "IconScaler: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
