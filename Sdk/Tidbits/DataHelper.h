#pragma once

#include <map>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IParameterConstraint.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Conf {

// The constraints of a description's parameters, by parameter name (IFormatCodec::TAG_BITRATE). A parameter
// without an entry takes any value the description's layout allows.
typedef std::map<std::string, boost::intrusive_ptr<const IParameterConstraint>> ParameterConstraints;

// What the engine knows about one kind of description (CreateDataHelper.h). It never changes once made: any
// thread may use it.
class DataHelper : public RefCounted {
public:
    static boost::intrusive_ptr<const DataHelper> Create(const ParameterConstraints& constraints);

    const ParameterConstraints& GetParameterConstraints() const { return m_constraints; }

private:
    explicit DataHelper(const ParameterConstraints& constraints);
    ~DataHelper() override = default;

    const ParameterConstraints m_constraints;
};

} // namespace Conf
} // namespace Ordane
