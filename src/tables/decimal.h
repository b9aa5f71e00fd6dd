#pragma once

#include <string_view>

namespace ico::tables {

/// The value of `number`, spelt as digits with an optional decimal point and an optional
/// exponent (E, e, D or d, an optional sign, digits), with at least one digit before the
/// exponent and no sign of its own. Correctly rounded and independent of the locale; a value
/// too large for a double is infinity, one too small is zero.
double DecimalValue(std::string_view number);

}  // namespace ico::tables
