#pragma once

#include <QDialog>
#include <QString>

class Ui_AboutBoxDialog;

namespace Ordane {
namespace Gui {

// The application's about window: a frameless popup centred on the screen, with the interface language's picture,
// the name and version, the home-page and support-mail links and the maker's lines. A click anywhere but on the
// two links closes it; it deletes itself when closed.
class AboutBoxDialog : public QDialog {
    Q_OBJECT
public:
    // Shows a new box and returns at once; the box owns itself.
    static void ShowAbout(const QString& applicationName, const QString& homePageUrl, QWidget* parent);

    AboutBoxDialog(const QString& applicationName, const QString& homePageUrl, QWidget* parent);
    ~AboutBoxDialog() override;

    // Used when the customization names no support address.
    static const QString DEFAULT_SUPPORT_MAIL; // "mailto:support@ordane.com"

private slots:
    void openEmailClient(const QString& link);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui_AboutBoxDialog* m_ui;
    QString m_homePageUrl;
};

} // namespace Gui
} // namespace Ordane
