/*
 * Loads the standard and the user presets, edits the user ones in memory and writes them back.
 * LoadPresets reads the files into locals and then stores the results under m_mutex; AddUserPreset
 * and DeleteUserPreset change memory only, so their work reaches the disk at the next SavePresets.
 * These three end their locked part with ArrangePresets, which rebuilds m_presets, the list that
 * GetPreset, GetPresetsByTag and GetPresets read. What a load could not list or read is remembered
 * in m_unlistedUserEntries and m_damagedUserFile, which SavePresets uses to keep the user's data.
 */
#include "Sdk/Frontdoor/PresetStorage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Io/PathConversion.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Keystone/Uuid.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"

namespace Ordane {
namespace Frontdoor {

namespace {

const char kRoot[] = "presets";
const char kEntry[] = "preset";
const char kCustomizedName[] = "%1 (custom)";
const char kDamagedSuffix[] = ".damaged";

[[noreturn]] void ThrowIO(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription(message)));
}

[[noreturn]] void ThrowPreset(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(Conf::PresetException() << TagDescription(message)));
}

std::string SystemError(int error)
{
    return std::string("[") + std::strerror(error) + "]";
}

// The file's tree; throws IOException when it cannot be read or is not a presets file.
Core::Property ReadPresetsFile(const std::string& path)
{
    Core::Property tree;
    Core::PropertySerializer::Deserialize(tree, Core::DataInputFile::Create(path));
    if (tree.GetName() != kRoot || tree.GetType() != ptContainer)
        ThrowIO("The file [" + path + "] is not a presets file: its root is not [" + kRoot + "]");
    return tree;
}

bool HasId(const PresetList& presets, const std::string& id)
{
    for (const auto& preset : presets) {
        if (preset->GetId() == id)
            return true;
    }
    return false;
}

// Only an absent file or an absent folder on the way counts as missing. For other failures of
// stat, such as a folder that may not be searched, the answer is false, so ReadUserPresets tries
// the read instead of reporting that there are no user presets.
bool IsMissing(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// Writes the whole text to a new file in the folder of path and renames it over path, so that path holds either
// the old or the new text whatever happens meanwhile.
void ReplaceFile(const std::string& path, const std::string& text)
{
    // mkstemp fills in the six X's in place, so temporary holds the real name afterwards. The file
    // sits in the folder of path because rename works only within one file system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(&temporary[0]);
    if (descriptor < 0)
        ThrowIO("Cannot create a file beside [" + path + "] " + SystemError(errno));
    int error = 0;
    // write may take just a part of the text: if it takes 4 of 10 bytes, the next turn offers the
    // other 6 from offset 4. EINTR changes neither written nor error, so the same piece is tried
    // again.
    for (std::size_t written = 0; written < text.size() && error == 0;) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count >= 0)
            written += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            error = errno;
    }
    // The data is forced to the disk before the rename; otherwise a crash could leave path naming
    // a file whose contents were never written.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    // The descriptor is closed after a failed write too, but the first error is the one that is
    // reported.
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowIO("Cannot write the file [" + path + "] " + SystemError(error));
    }
}

void MakeFolderOf(const std::string& path)
{
    const boost::filesystem::path folder = Core::UTF8PathToPlatformPath(path).parent_path();
    boost::system::error_code error;
    // A bare file name has an empty parent path and needs no folder. A folder that already exists
    // is no error for create_directories.
    if (!folder.empty())
        boost::filesystem::create_directories(folder, error);
    if (error)
        ThrowIO("Cannot create the folder [" + Core::PlatformPathToUTF8Path(folder) + "] [" + error.message() + "]");
}

// The standard presets the filter lets through; throws IOException for a file that is missing or not whole.
PresetList ReadStandardPresets(const std::string& path, const PresetFilterByTag* filter)
{
    PresetList presets;
    try {
        const Core::Property tree = ReadPresetsFile(path);
        for (std::size_t i = 0; i < tree.Count(); ++i) {
            // One bad entry fails the whole standard file, whereas ReadUserPresets sets a bad
            // entry aside and goes on.
            if (tree[i].GetName() != kEntry)
                ThrowIO("child [" + std::to_string(i) + "] is named [" + tree[i].GetName() + "]");
            const boost::intrusive_ptr<const Conf::IPreset> preset = Conf::Preset::Create(tree[i]);
            if (HasId(presets, preset->GetId()))
                ThrowIO("the id [" + preset->GetId() + "] is given twice");
            if (!filter || filter->Accepts(*preset))
                presets.push_back(preset);
        }
    } catch (const Ordane::Exception& e) {
        ThrowIO("Cannot load the standard presets file [" + path + "]: " + e.what());
    }
    return presets;
}

// The user's presets of the file, in user; the entries that cannot be listed, in unlisted. Answers false when
// the file exists but cannot be read as a presets file.
bool ReadUserPresets(const std::string& path, const PresetList& standard, const PresetFilterByTag* filter,
                     PresetList& user, std::vector<Core::Property>& unlisted)
{
    if (path.empty() || IsMissing(path)) {
        LOG(INFO) << "There is no user presets file [" << path << "]: no user presets.";
        return true;
    }
    Core::Property tree;
    try {
        tree = ReadPresetsFile(path);
    } catch (const Core::IOException& e) {
        LOG(ERROR) << "The user presets file [" << path << "] is damaged and is skipped; the next save keeps it as ["
                   << path << kDamagedSuffix << "]. " << boost::diagnostic_information(e);
        // Both lists are still empty here, so LoadPresets goes on without user presets and records
        // the path in m_damagedUserFile.
        return false;
    }
    for (std::size_t i = 0; i < tree.Count(); ++i) {
        const Core::Property& entry = tree[i];
        std::string problem;
        if (entry.GetName() != kEntry) {
            problem = "it is named [" + entry.GetName() + "]";
        } else {
            try {
                const boost::intrusive_ptr<const Conf::IPreset> preset = Conf::Preset::Create(entry);
                // Standard presets and earlier user entries win an id: when the standard list
                // holds "mp3_128", a user entry with that id goes to unlisted, and of two user
                // entries sharing an id the first is listed. GetPreset returns the first match, so
                // a second preset with the same id could not be reached through it.
                if (HasId(standard, preset->GetId()) || HasId(user, preset->GetId())) {
                    problem = "its id [" + preset->GetId() + "] is taken";
                } else if (filter && !filter->Accepts(*preset)) {
                    LOG(INFO) << "The preset filter hides user preset [" << preset->GetId() << "] of [" << path
                              << "]; it is kept in the file.";
                    // problem stays empty on this path, so the entry is not added a second time
                    // below.
                    unlisted.push_back(entry);
                } else {
                    user.push_back(preset);
                }
            } catch (const Conf::PresetException& e) {
                problem = e.what();
            }
        }
        if (!problem.empty()) {
            LOG(ERROR) << "User preset [" << i << "] of [" << path << "] is damaged and kept in the file unlisted: "
                       << problem;
            unlisted.push_back(entry);
        }
    }
    return true;
}

} // namespace

boost::intrusive_ptr<PresetStorage> PresetStorage::Create()
{
    return new PresetStorage;
}

void PresetStorage::SetPresetOrderer(const boost::intrusive_ptr<PresetOrderer>& orderer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_orderer = orderer;
}

void PresetStorage::SetPresetFilter(const boost::intrusive_ptr<const PresetFilterByTag>& filter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_filter = filter;
}

void PresetStorage::LoadPresets(const std::string& standardPath, const std::string& userPath)
{
    boost::intrusive_ptr<PresetOrderer> orderer;
    boost::intrusive_ptr<const PresetFilterByTag> filter;
    {
        // The pointers are copied so that the file reads below use one orderer and one filter
        // throughout without holding the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        orderer = m_orderer;
        filter = m_filter;
    }
    // Everything is read without the lock: readers keep the old list meanwhile, and a failure leaves it as it was.
    const PresetList standard = ReadStandardPresets(standardPath, filter.get());
    if (orderer)
        orderer->Load();
    PresetList user;
    std::vector<Core::Property> unlisted;
    // The user's file is read after the standard one because its ids are checked against the
    // standard list.
    const bool readable = ReadUserPresets(userPath, standard, filter.get(), user, unlisted);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_standardPresets = standard;
        m_userPresets = user;
        m_unlistedUserEntries = unlisted;
        m_damagedUserFile = readable ? "" : userPath;
        // The groups are copied out of the orderer, so GetGroups needs only m_mutex and does not
        // touch the orderer, whose Load runs without that lock.
        m_groups = orderer ? orderer->GetGroups() : std::vector<PresetGroup>();
        ArrangePresets();
    }
    Core::GetLocalizationManager().LoadDomain(MESSAGE_DOMAIN);
}

void PresetStorage::SavePresets(const std::string& standardPath, const std::string& userPath)
{
    if (!standardPath.empty()) {
        BOOST_THROW_EXCEPTION(
            AddStack(std::invalid_argument("Standard presets are never written [" + standardPath + "]")));
    }
    if (userPath.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("No path to save the user presets to")));
    Core::Property tree(kRoot);
    bool keepDamaged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The entries are named "preset" here because both readers refuse a child of another name.
        for (const auto& preset : m_userPresets)
            tree.Add(preset->GetProperty()).SetName(kEntry);
        // Unlisted entries keep the name they came with, since a wrong name may be why they were
        // set aside. They follow the listed presets, so a file with A, a damaged B and C is saved
        // as A, C, B.
        for (const Core::Property& entry : m_unlistedUserEntries)
            tree.Add(entry);
        // Only a save to the very path that failed to load moves the damaged file aside; a save to
        // another path leaves that file alone.
        keepDamaged = m_damagedUserFile == userPath;
    }
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(text));
    MakeFolderOf(userPath);
    // This has to happen before ReplaceFile, which would otherwise rename the new file over the
    // damaged one and lose its bytes.
    if (keepDamaged) {
        const std::string kept = userPath + kDamagedSuffix;
        const int error = ::rename(userPath.c_str(), kept.c_str()) == 0 ? 0 : errno;
        // A damaged file the user has removed meanwhile needs no keeping.
        if (error != 0 && error != ENOENT) {
            ThrowIO("Cannot keep the damaged user presets file [" + userPath + "] as [" + kept + "] "
                    + SystemError(error));
        }
        LOG(WARNING) << "The damaged user presets file [" << userPath << "] is kept as [" << kept << "].";
    }
    ReplaceFile(userPath, text);
    // The mark is cleared only once the new file is in place. If ReplaceFile throws, the mark
    // stays, and at the next try the rename above gives ENOENT, which is let through.
    if (keepDamaged) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_damagedUserFile == userPath)
            m_damagedUserFile.clear();
    }
}

boost::intrusive_ptr<const Conf::IPreset> PresetStorage::AddUserPreset(
    const boost::intrusive_ptr<const Conf::IPreset>& preset)
{
    if (!preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("No preset to add")));
    // The new id goes into the copied tree before the preset is built from it, so adding the same
    // preset twice gives two user presets with different ids, and the caller's preset is not
    // changed.
    Core::Property tree = preset->GetProperty();
    tree.SetChildT(Conf::IPreset::KEY_ID, Core::GenerateStringUuid());
    // The copy may be changed here because it is not shared yet; once it is in m_userPresets,
    // other threads may read it, and it is handed out as const.
    const boost::intrusive_ptr<Conf::IPreset> added = Conf::Preset::Create(tree);
    added->AddTag(Conf::IPreset::KEY_USER_PRESET);
    added->RemoveTag(Conf::IPreset::KEY_DEFAULT_PRESET);
    added->RemoveTag(Conf::IPreset::IS_TEMPORARY);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The filter judges the finished copy, with its tags already changed, and a refusal leaves
        // the list untouched.
        if (m_filter && !m_filter->Accepts(*added))
            ThrowPreset("The preset filter hides the preset [" + preset->GetId() + "]: it cannot be added");
        m_userPresets.push_back(added);
        ArrangePresets();
    }
    // Observers are called with the lock released: std::mutex is not recursive, so one that called
    // GetPresets from here would otherwise block on its own thread.
    PerformForEachEventHandler([](IPresetStorageEvent* observer) { observer->OnNewPreset(); });
    return added;
}

void PresetStorage::DeleteUserPreset(const std::string& id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_userPresets.begin();
        while (found != m_userPresets.end() && (*found)->GetId() != id)
            ++found;
        // Only the user presets were searched, so the id of a standard preset arrives here too;
        // HasId merely chooses the message.
        if (found == m_userPresets.end()) {
            ThrowPreset(HasId(m_standardPresets, id) ? "The standard preset [" + id + "] cannot be deleted"
                                                     : "There is no user preset [" + id + "]");
        }
        // Erasing drops this list's reference and ArrangePresets the one in m_presets; a caller
        // that still holds the preset can go on using it.
        m_userPresets.erase(found);
        ArrangePresets();
    }
    PerformForEachEventHandler([](IPresetStorageEvent* observer) { observer->OnDeleteUserPreset(); });
}

boost::intrusive_ptr<const Conf::IPreset> PresetStorage::GetPreset(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& preset : m_presets) {
        if (preset->GetId() == id)
            return preset;
    }
    return nullptr;
}

void PresetStorage::GetPresetsByTag(const std::string& tag, PresetList& presets) const
{
    presets.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& preset : m_presets) {
        if (preset->HasTag(tag))
            presets.push_back(preset);
    }
}

PresetList PresetStorage::GetPresets() const
{
    // The caller gets its own copy of the list, made under the lock, and can walk through it while
    // the storage loads or edits.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_presets;
}

std::vector<PresetGroup> PresetStorage::GetGroups() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_groups;
}

std::string PresetStorage::LocalizedName(const boost::intrusive_ptr<const Conf::IPreset>& preset)
{
    if (!preset)
        return "";
    // A user preset's name is shown as it stands; looking it up could replace it with the
    // translation of a standard name that happens to be equal.
    if (preset->HasTag(Conf::IPreset::KEY_USER_PRESET))
        return preset->GetName();
    return Core::GetLocalizationManagerForDomain(MESSAGE_DOMAIN).Translate(preset->GetName());
}

std::string PresetStorage::UserPresetName(const boost::intrusive_ptr<const Conf::IPreset>& preset)
{
    std::string name = Core::GetLocalizationManagerForDomain(MESSAGE_DOMAIN).Translate(kCustomizedName);
    const std::size_t placeholder = name.find("%1");
    // A translation without the placeholder still names the preset it was made from.
    if (placeholder == std::string::npos)
        return LocalizedName(preset) + " " + name;
    // For a preset shown as "MP3 128", the text "%1 (custom)" becomes "MP3 128 (custom)". Only the
    // first placeholder is replaced, in a single step, so a "%1" inside the preset's own name
    // stays as it is.
    return name.replace(placeholder, 2, LocalizedName(preset));
}

// Has to run after each change to either list, or the getters would go on reading the old
// m_presets. The standard presets go in first because the orderer leaves presets it does not list
// in their incoming order: a user preset whose generated id is not in the tree therefore comes
// after the standard ones.
void PresetStorage::ArrangePresets()
{
    PresetList presets = m_standardPresets;
    presets.insert(presets.end(), m_userPresets.begin(), m_userPresets.end());
    m_presets = m_orderer ? m_orderer->Order(presets) : presets;
}

} // namespace Frontdoor
} // namespace Ordane
