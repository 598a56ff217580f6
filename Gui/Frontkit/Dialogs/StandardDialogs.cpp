#include "Gui/Frontkit/Dialogs/StandardDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace Ordane {
namespace Gui {

namespace {

// Qt's dialog puts the last part of a start folder that does not exist, or a file's name, into its name field, and
// warns that no such file exists; it opens instead in the nearest folder that does, up to the home folder.
QString NearestExistingFolder(const QString& dir)
{
    if (dir.isEmpty())
        return dir;
    QString path = QDir::cleanPath(QDir::current().absoluteFilePath(dir));
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
    return path;
}

} // namespace

QStringList StandardDialogs::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                              const QString& filter, QString* selectedFilter,
                                              QFileDialog::Options options)
{
    return QFileDialog::getOpenFileNames(parent, caption, NearestExistingFolder(dir), filter, selectedFilter,
                                         options);
}

QString StandardDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                              QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, NearestExistingFolder(dir), options);
}

QStringList StandardDialogs::GetOpenFileNamesMac(QWidget* parent, const QString& caption, const QString& dir,
                                                 const QString& filter, QString* selectedFilter,
                                                 QFileDialog::Options options)
{
    return getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

} // namespace Gui
} // namespace Ordane
