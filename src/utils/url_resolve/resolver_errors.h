#pragma once

#include <stdexcept>

// This resolver cannot handle the URL: the next one is tried.
class NoResolverPlugin : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The URL cannot be played; the text is for the log. Resolution ends with "Failed to resolve URL".
class BadURLException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The live stream exists but is offline. Resolution ends with "Stream is offline".
class StreamOfflineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
