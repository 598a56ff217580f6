#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Gui {

class ISettingsManagerObserver;

// The user's persistent settings: typed values under UTF-8 keys. Any thread may call every operation; observers
// run on the thread of the setter, before it returns. A setter stores and notifies only when the value differs
// from the stored one (an absent key always does); getters answer the default when the key is absent. Nothing is
// ever removed.
class ISettingsManager {
public:
    // Observers are not owned; each hears every later change until it is unregistered.
    virtual void RegisterObserver(ISettingsManagerObserver* observer) = 0;
    virtual void UnregisterObserver(ISettingsManagerObserver* observer) = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The bytes come back unchanged.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetByteArray(const std::string& key, const std::vector<unsigned char>& value) = 0;
    virtual void SetInt64(const std::string& key, long long value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    // Empty for an absent key.
    virtual std::vector<unsigned char> GetByteArray(const std::string& key) const = 0;
    virtual long long GetInt64(const std::string& key, long long defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;

    virtual ~ISettingsManager();

    // Keys are lowerCamelCase, as every settings key. First-start e-mail sign-up (strings): the user's name and
    // address, "1" or "0" for the newsletter, the sign-up state (EMAIL_REGISTERED_*) and whether it was submitted.
    inline static const std::string KEY_USERNAME = "userName";
    inline static const std::string KEY_EMAIL = "userEmail";
    inline static const std::string KEY_EMAIL_SUBSCRIBE = "newsletterSubscribed";
    inline static const std::string KEY_EMAIL_REGISTERED = "emailRegistered";
    inline static const std::string KEY_EMAIL_SUBMITTED = "emailSubmitted";
    inline static const std::string EMAIL_REGISTERED_ACCEPTED = "1"; // the user signed up
    inline static const std::string EMAIL_REGISTERED_DECLINED = "2"; // the user declined

    // Support request (strings): the name and address last sent with a request.
    inline static const std::string KEY_HELPME_USERNAME = "supportRequestUserName";
    inline static const std::string KEY_HELPME_EMAIL = "supportRequestEmail";

    // Automatic update check (bool).
    inline static const std::string KEY_AUTOUPDATE = "autoUpdate";
    // Off while no update feed is shipped: the check would have nothing to ask.
    static constexpr bool DEFAULT_AUTOUPDATE = false;
};

} // namespace Gui
} // namespace Ordane
