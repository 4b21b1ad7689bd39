// The label loader must survive any bytes: they either load or fail with
// EMvError, and a label that loaded saves to bytes that load again and save
// the same.

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "elements/element_kinds.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    RegisterElementKinds();
    return true;
  }();
  (void)registered;

  TMVCustomLab lab;
  try {
    lab.LoadLabStream(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), false);
  } catch (const EMvError&) {
    return 0;
  }
  const QByteArray saved = lab.SaveToStream();
  TMVCustomLab again;
  again.LoadLabStream(saved, false);  // an exception here escapes: the fuzzer reports it
  if (again.SaveToStream() != saved) std::abort();
  return 0;
}
