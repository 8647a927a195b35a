#include "graph/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {

double Value::number() const
{
    if (const double* number = std::get_if<double>(&m_content))
        return *number;
    if (const MTime* time = std::get_if<MTime>(&m_content))
        return time->as(MTime::uiUnit());
    return 0;
}

int Value::integer() const
{
    const double exact = number();
    return std::isnan(exact) ? 0 : static_cast<int>(std::clamp<double>(exact, INT_MIN, INT_MAX));
}

MTime Value::time() const
{
    return MTime(number(), MTime::uiUnit());
}

std::string Value::text() const
{
    const StringData* text = as<StringData>();
    return text ? text->content.asChar() : "";
}

const MMatrix& Value::matrix() const
{
    const MatrixData* matrix = as<MatrixData>();
    return matrix ? matrix->content : MMatrix::identity;
}

Data* Value::data() const
{
    const Ref<Data>* data = std::get_if<Ref<Data>>(&m_content);
    return data ? data->get() : nullptr;
}

} // namespace host
