#include "Gui/Frontkit/Dialogs/StandardDialogs.h"

namespace Ordane {
namespace Gui {

QStringList StandardDialogs::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                              const QString& filter, QString* selectedFilter,
                                              QFileDialog::Options options)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

QString StandardDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                              QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QStringList StandardDialogs::GetOpenFileNamesMac(QWidget* parent, const QString& caption, const QString& dir,
                                                 const QString& filter, QString* selectedFilter,
                                                 QFileDialog::Options options)
{
    return getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
}

} // namespace Gui
} // namespace Ordane
