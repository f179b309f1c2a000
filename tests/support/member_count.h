#pragma once

// The number of members of a record (an aggregate: no base, no
// constructor of its own), as the compiler counts the values that brace
// initialisation takes: a test that lists every member of a record in a
// table checks the table against it, so that a member added to the record
// is added to the table too.

#include <cstddef>

namespace member_count {

// Stands for any member's value (never evaluated).
struct AnyValue {
  template <typename T>
  operator T() const;
};

template <typename Record, typename... Values>
constexpr std::size_t CountFrom() {
  if constexpr (requires { Record{Values{}..., AnyValue{}}; })
    return CountFrom<Record, Values..., AnyValue>();
  else
    return sizeof...(Values);
}

}  // namespace member_count

template <typename Record>
constexpr std::size_t MemberCount() {
  return member_count::CountFrom<Record>();
}
