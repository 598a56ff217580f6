#pragma once

#include <QDesktopServices>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace Ordane {
namespace Testing {

// Takes the links of one scheme that the code under test opens through QDesktopServices, instead of the desktop,
// for as long as it lives; Last() is the latest of them.
class UrlRecorder {
public:
    explicit UrlRecorder(const QString& scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(m_scheme, &m_browser, "setSource");
    }
    ~UrlRecorder() { QDesktopServices::unsetUrlHandler(m_scheme); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    QUrl Last() const { return m_browser.source(); }
    void Forget() { m_browser.setSource(QUrl()); }

private:
    const QString m_scheme;
    QTextBrowser m_browser;
};

} // namespace Testing
} // namespace Ordane
