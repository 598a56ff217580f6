#include "Gui/Frontkit/SettingsManager.h"

#include <boost/optional.hpp>

#include <QByteArray>
#include <QEvent>
#include <QSettings>
#include <QStringDecoder>

#include "Gui/Frontkit/Base/StringConversions.h"

namespace Ordane {
namespace Gui {

// QSettings writes its changes back to the file from an event that it posts to itself, on the thread that created
// it; that write shares its state with the setters, so it takes the store's lock as well.
class SettingsManager::GuardedSettings : public QSettings {
public:
    GuardedSettings(const QString& organisation, const QString& application, std::mutex& mutex)
        : QSettings(organisation, application), m_mutex(mutex)
    {
    }

protected:
    // The write-back request is the only event it receives.
    bool event(QEvent* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return QSettings::event(event);
    }

private:
    std::mutex& m_mutex;
};

namespace {

// The bytes' text when they are UTF-8, else the bytes themselves, up to the first NUL: the file shows what the user
// sees, and any other bytes still come back as they were. QString's and QVariant's char* forms would replace every
// invalid byte.
QVariant StringToVariant(const std::string& value)
{
    const QByteArray bytes(value.c_str());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return QVariant(bytes);
    return QVariant(text);
}

// Earlier versions stored one character per byte, so their non-ASCII UTF-8 values read as characters up to U+00FF
// whose bytes spell UTF-8; those come back as those bytes.
bool IsWrittenOneCharacterPerByte(const QString& text)
{
    bool beyondAscii = false;
    for (const QChar character : text) {
        if (character.unicode() > 0xFF)
            return false;
        beyondAscii = beyondAscii || character.unicode() > 0x7F;
    }
    if (!beyondAscii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text.toLatin1());
    return !utf8.hasError();
}

std::string StringFromVariant(const QVariant& value)
{
    QByteArray bytes;
    if (value.typeId() == QMetaType::QByteArray) {
        bytes = value.toByteArray();
    } else {
        const QString text = value.toString();
        bytes = IsWrittenOneCharacterPerByte(text) ? text.toLatin1() : text.toUtf8();
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::vector<unsigned char> ByteArrayFromVariant(const QVariant& value)
{
    return QByteArrayToVectorByte(value.toByteArray());
}

} // namespace

SettingsManager::SettingsManager(const QString& application, const QString& organisation)
    : m_settings(std::make_unique<GuardedSettings>(organisation, application, m_mutex))
{
}

SettingsManager::~SettingsManager() = default;

QVariant SettingsManager::GetValue(const std::string& key, const QVariant& defaultValue) const
{
    const QString settingsKey = Utf8ToQString(key);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings->value(settingsKey, defaultValue);
}

bool SettingsManager::UpdateValue(const std::string& key, const QVariant& newValue, QVariant& oldValue)
{
    const QString settingsKey = Utf8ToQString(key);
    std::lock_guard<std::mutex> lock(m_mutex);
    oldValue = m_settings->value(settingsKey);
    // Equality converts between types: after a restart every value read from the file is a text ("true", "5").
    if (oldValue.isValid() && oldValue == newValue)
        return false;
    m_settings->setValue(settingsKey, newValue);
    return true;
}

template <class T, class ToOld, class Notify>
void SettingsManager::Set(const std::string& key, const T& value, const QVariant& newValue, ToOld toOld,
                          Notify notify)
{
    QVariant previous;
    if (!UpdateValue(key, newValue, previous))
        return;
    const boost::optional<T> oldValue =
        previous.isValid() ? boost::optional<T>(toOld(previous)) : boost::optional<T>();
    m_observers.PerformForEachEventHandler(
        [&](ISettingsManagerObserver* observer) { (observer->*notify)(key, value, oldValue); });
}

void SettingsManager::RegisterObserver(ISettingsManagerObserver* observer)
{
    m_observers.RegisterEventHandler(observer);
}

void SettingsManager::UnregisterObserver(ISettingsManagerObserver* observer)
{
    m_observers.UnregisterEventHandler(observer);
}

void SettingsManager::SetBool(const std::string& key, bool value)
{
    Set(key, value, QVariant(value), [](const QVariant& old) { return old.toBool(); },
        &ISettingsManagerObserver::SettingChangedBool);
}

void SettingsManager::SetInt(const std::string& key, int value)
{
    Set(key, value, QVariant(value), [](const QVariant& old) { return old.toInt(); },
        &ISettingsManagerObserver::SettingChangedInt);
}

void SettingsManager::SetString(const std::string& key, const std::string& value)
{
    Set(key, value, StringToVariant(value), StringFromVariant, &ISettingsManagerObserver::SettingChangedString);
}

void SettingsManager::SetByteArray(const std::string& key, const std::vector<unsigned char>& value)
{
    Set(key, value, QVariant(VectorByteToQByteArray(value)), ByteArrayFromVariant,
        &ISettingsManagerObserver::SettingChangedByteArray);
}

void SettingsManager::SetInt64(const std::string& key, long long value)
{
    Set(key, value, QVariant(static_cast<qlonglong>(value)),
        [](const QVariant& old) { return static_cast<long long>(old.toLongLong()); },
        &ISettingsManagerObserver::SettingChangedInt64);
}

void SettingsManager::SetDouble(const std::string& key, double value)
{
    Set(key, value, QVariant(value), [](const QVariant& old) { return old.toDouble(); },
        &ISettingsManagerObserver::SettingChangedDouble);
}

bool SettingsManager::GetBool(const std::string& key, bool defaultValue) const
{
    return GetValue(key, QVariant(defaultValue)).toBool();
}

int SettingsManager::GetInt(const std::string& key, int defaultValue) const
{
    return GetValue(key, QVariant(defaultValue)).toInt();
}

std::string SettingsManager::GetString(const std::string& key, const std::string& defaultValue) const
{
    return StringFromVariant(GetValue(key, StringToVariant(defaultValue)));
}

std::vector<unsigned char> SettingsManager::GetByteArray(const std::string& key) const
{
    return ByteArrayFromVariant(GetValue(key, QVariant()));
}

long long SettingsManager::GetInt64(const std::string& key, long long defaultValue) const
{
    return GetValue(key, QVariant(static_cast<qlonglong>(defaultValue))).toLongLong();
}

double SettingsManager::GetDouble(const std::string& key, double defaultValue) const
{
    return GetValue(key, QVariant(defaultValue)).toDouble();
}

} // namespace Gui
} // namespace Ordane
