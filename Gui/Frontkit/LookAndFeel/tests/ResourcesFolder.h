#pragma once

// A resources folder of a test's own, laid out from the build-time look-and-feel fixtures: catalogues
// <fixtures>/locales/<locale>/<Name>_<locale>.qm and theme resource files <fixtures>/themes/<Theme>/<Name>.rcc.

#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "Gui/Frontkit/Base/StringConversions.h"
#include "tests/support/ThemeResources.h"

namespace Ordane {
namespace Testing {

class ResourcesFolder {
public:
    ResourcesFolder() = default;
    // The themes a manager registered from here go with the folder.
    ~ResourcesFolder() { UnregisterThemes(m_base.path()); }
    ResourcesFolder(const ResourcesFolder&) = delete;
    ResourcesFolder& operator=(const ResourcesFolder&) = delete;

    // The base folder that the look-and-feel manager is given; its "resources" folder is made by the first Add.
    std::string Base() const { return Gui::QStringToUtf8(m_base.path()); }
    QString Path(const QString& relative) const { return m_base.filePath(QStringLiteral("resources/") + relative); }

    void AddFolder(const QString& relative) const
    {
        if (!QDir().mkpath(Path(relative)))
            throw std::runtime_error("Cannot make " + Gui::QStringToUtf8(Path(relative)));
    }

    // Copies the fixture catalogue <name>_<locale>.qm into the locale's folder, under another name when given.
    void AddCatalogue(const QString& locale, const QString& name, const QString& as = QString()) const
    {
        const QString file = name + "_" + locale + ".qm";
        Copy(QStringLiteral("locales/%1/%2").arg(locale, file), "locales/" + locale, as.isEmpty() ? file : as);
    }

    // Copies the fixture resource file <component>.rcc of the theme into the theme's folder.
    void AddThemeFile(const QString& theme, const QString& component) const
    {
        const QString file = component + ".rcc";
        Copy(QStringLiteral("themes/%1/%2").arg(theme, file), "themes/" + theme, file);
    }

    void Write(const QString& relative, const QByteArray& content) const
    {
        QFile file(Path(relative));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw std::runtime_error("Cannot write " + Gui::QStringToUtf8(Path(relative)));
    }

private:
    void Copy(const QString& fixture, const QString& folder, const QString& name) const
    {
        AddFolder(folder);
        const QString source = QStringLiteral(FRONTKIT_LOOKANDFEEL_FIXTURES_DIR "/") + fixture;
        if (!QFile::copy(source, Path(folder + "/" + name)))
            throw std::runtime_error("Cannot copy " + Gui::QStringToUtf8(source));
    }

    QTemporaryDir m_temporary;
    QDir m_base{m_temporary.path()};
};

} // namespace Testing
} // namespace Ordane
