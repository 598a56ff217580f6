#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Conf {

// The preset of a Property tree in the layout of IPreset.h.
class Preset : public IPreset, public RefCounted {
public:
    // Throws PresetException, naming the preset and what is wrong, for a tree that breaks the layout.
    static boost::intrusive_ptr<IPreset> Create(const Core::Property& tree);

    std::string GetId() const override;
    std::string GetName() const override;
    void SetName(const std::string& name) override;
    std::vector<std::string> GetTags() const override;
    bool HasTag(const std::string& tag) const override;
    void AddTag(const std::string& tag) override;
    void RemoveTag(const std::string& tag) override;
    std::string GetExtension() const override;
    std::uint32_t GetStreamDescriptionCount() const override;
    Core::Property GetStreamDescription(std::uint32_t index) const override;
    void SetStreamDescription(std::uint32_t index, const Core::Property& description) override;
    std::vector<std::uint32_t> GetStreamIndices(const std::string& streamType) const override;
    const Core::Property& GetProperty() const override { return m_tree; }
    boost::intrusive_ptr<IPreset> Clone() const override;

private:
    explicit Preset(const Core::Property& tree);
    ~Preset() override = default;

    // Throws PresetException when the index is not one of the stream descriptions.
    void CheckIndex(std::uint32_t index) const;

    Core::Property m_tree;
};

} // namespace Conf
} // namespace Ordane
