#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Base of every error the system raises on purpose; `what()` is the short
/// English text callers and logs show.
class SystemException : public std::runtime_error {
 public:
  explicit SystemException(const std::string& message) : std::runtime_error(message) {}
};

/// A caller passed a value the operation cannot take.
class ArgumentException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// A caller passed a value outside the accepted range.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  using ArgumentException::ArgumentException;
};

/// An index, or a modulo by zero, fell outside a collection.
class IndexOutOfRangeException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// The object is not in a state that allows the call.
class InvalidOperationException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// A value was read as a kind it does not hold.
class InvalidCastException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// The operation exists in the interface but has no body here.
class NotImplementedException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// A required reference was empty or its object was destroyed.
class NullReferenceException : public SystemException {
 public:
  using SystemException::SystemException;
};

/// An arithmetic result, or a size, does not fit its type.
class OverflowException : public SystemException {
 public:
  using SystemException::SystemException;
};

}  // namespace engine
