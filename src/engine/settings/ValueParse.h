// Locale-free readers for the whole and decimal numbers of the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvale {

// A whole number: optional leading blanks, then either an optional sign and
// decimal digits, or unsigned hexadecimal digits after "0x", "x" or "$" (any
// case). Nothing may follow. A decimal value outside the int32 range gives
// nullopt. Hexadecimal is read as a 32-bit pattern: up to 0xFFFFFFFF is
// accepted and values above 0x7FFFFFFF wrap to negative (0xFFFFFFFF is -1);
// more than 32 bits gives nullopt.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// A decimal number: optional blanks, optional sign, digits with at most one
// decimalSeparator (digits on at least one side of it), optional exponent
// "E"/"e" with optional sign and digits, optional blanks. No thousands
// separators, no "nan"/"inf", no hexadecimal. An empty separator means ".".
// A magnitude beyond the double range gives nullopt; one too small for it
// gives zero of the same sign. Independent of the C locale.
std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator);

} // namespace quorvale
