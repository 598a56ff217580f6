#pragma once

#include <QResource>
#include <QString>

namespace Ordane {
namespace Testing {

// Registers a built theme's Frontkit resource file, as the look-and-feel manager does in the program, for the
// registration's lifetime.
class ThemeRegistration {
public:
    explicit ThemeRegistration(const char* theme)
        : m_file(QStringLiteral(FRONTKIT_LOCALES_DIR "/../themes/%1/Frontkit.rcc").arg(QLatin1String(theme)))
        , m_registered(QResource::registerResource(m_file))
    {
    }
    ~ThemeRegistration()
    {
        if (m_registered)
            QResource::unregisterResource(m_file);
    }
    ThemeRegistration(const ThemeRegistration&) = delete;
    ThemeRegistration& operator=(const ThemeRegistration&) = delete;

    bool Registered() const { return m_registered; }
    const QString& File() const { return m_file; }

private:
    QString m_file;
    bool m_registered;
};

} // namespace Testing
} // namespace Ordane
