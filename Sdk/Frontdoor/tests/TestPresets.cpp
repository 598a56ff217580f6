/*
 * Supplies tests with preset trees, the text of presets files, a folder on disk and a collector of
 * logged errors. PresetTree makes one entry and PresetsFileText serializes a list of them;
 * WriteTestFile can put that text into the folder named after the running test, and ReadTestFile
 * and FolderEntries show what a test left there. ErrorLog receives glog's messages from its
 * construction to its destruction.
 */
#include "Sdk/Frontdoor/tests/TestPresets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <boost/filesystem/operations.hpp>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Io/DataOutputString.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "tests/support/TestEnvironment.h"

namespace Ordane {
namespace Testing {

using Conf::IPreset;

Core::Property PresetTree(const std::string& id, const std::vector<std::string>& tags, const std::string& name)
{
    Core::Property tree("preset");
    tree.SetChildT(IPreset::KEY_ID, id);
    tree.SetChildT(IPreset::KEY_NAME, name);
    Core::Property& tagList = tree.SetChild(IPreset::KEY_TAGS);
    for (const std::string& tag : tags)
        tagList.CreateChildT(IPreset::KEY_TAG, tag);
    tree.SetChildT(IPreset::KEY_EXTENSION, std::string("mp3"));
    tree.SetChildT(Conf::IFormatFile::TAG_CONTAINER, Conf::IFormatFile::FORMAT_MP3);
    Core::Property& stream = tree.SetChild(IPreset::KEY_STREAMS).SetChild(IPreset::KEY_STREAM);
    stream.SetChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_AUDIO);
    Core::Property& codec = stream.SetChild(IPreset::KEY_FILTER_AUDIO_CODEC);
    codec.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, std::string("mp3"));
    codec.SetChildT(Conf::IFormatCodec::TAG_BITRATE_MODE, Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
    codec.SetChildT(Conf::IFormatCodec::TAG_BITRATE, 128000);
    return tree;
}

std::string PresetsFileText(const std::vector<Core::Property>& presets)
{
    Core::Property root("presets");
    root.SetArrayType();
    for (const Core::Property& preset : presets)
        root.Add(preset);
    std::string text;
    Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(text));
    return text;
}

std::string TestFolder()
{
    // Null outside a running test, so this must be called from within one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = TemporaryDirectory() + "/" + test->test_suite_name() + "." + test->name();
    boost::filesystem::create_directories(folder);
    return folder;
}

std::string WriteTestFile(const std::string& name, const std::string& bytes)
{
    const std::string path = TestFolder() + "/" + name;
    // The name may hold subfolders, and the stream below does not create folders.
    boost::filesystem::create_directories(boost::filesystem::path(path).parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

std::string ReadTestFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : boost::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    // The iterator's order is unspecified, so comparing against a fixed list needs the sort.
    std::sort(entries.begin(), entries.end());
    return entries;
}

ErrorLog::ErrorLog()
{
    // glog keeps the bare pointer, so the destructor has to take it out again.
    google::AddLogSink(this);
}

ErrorLog::~ErrorLog()
{
    google::RemoveLogSink(this);
}

void ErrorLog::send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
                    const char* message, std::size_t length)
{
    // FATAL passes too. The length is used because the message need not end in a null.
    if (severity >= google::GLOG_ERROR)
        m_messages.emplace_back(message, length);
}

} // namespace Testing
} // namespace Ordane
