#pragma once
// What the design-data provider answers for an operation it does not serve (the defaults of
// output/provider/ProviderOperations.h). Each takes the operation's arguments, so that one body
// fits every signature: Zero answers 0, 0.0 or null in the operation's result type, One 1.0,
// Nothing writes nothing, Zeros writes 0 into every output and answers 0.
namespace kvq::output::defaults {

struct ZeroAnswer {
  template <class T>
  constexpr operator T() const {
    return T{};
  }
};

template <class T>
void ZeroOutput(T* output) {
  *output = T{};
}
template <class T>
void ZeroOutput(const T&) {}

template <class... Arguments>
constexpr ZeroAnswer Zero(const Arguments&...) {
  return {};
}
template <class... Arguments>
constexpr float One(const Arguments&...) {
  return 1.0f;
}
template <class... Arguments>
constexpr void Nothing(const Arguments&...) {}
template <class... Arguments>
ZeroAnswer Zeros(Arguments... arguments) {
  (ZeroOutput(arguments), ...);
  return {};
}

}  // namespace kvq::output::defaults
