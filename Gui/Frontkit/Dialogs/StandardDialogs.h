#pragma once

// The one way in which the program opens the standard file dialogs. GUI thread.

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

namespace Ordane {
namespace Gui {

class StandardDialogs {
public:
    // Each dialog opens in the nearest existing folder of dir (itself, else a parent), with no name filled in.
    // Exactly what QFileDialog::getOpenFileNames answers for the same arguments: the chosen paths, none when
    // cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter, QString* selectedFilter,
                                        QFileDialog::Options options);
    // Exactly what QFileDialog::getExistingDirectory answers: a null string when cancelled.
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                        QFileDialog::Options options);
    // The same as getOpenFileNames: Qt's dialog is this desktop's own.
    static QStringList GetOpenFileNamesMac(QWidget* parent, const QString& caption, const QString& dir,
                                           const QString& filter, QString* selectedFilter,
                                           QFileDialog::Options options);
};

} // namespace Gui
} // namespace Ordane
