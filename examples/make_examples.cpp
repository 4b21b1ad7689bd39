// Writes the example labels, and with a data root also the sample database
// they print from, or the templates the program ships:
//   make_examples LABELS_DIR [DATA_ROOT]
//   make_examples --templates TEMPLATES_DIR
// The committed labels in examples/labels and templates in examples/templates
// come from
//   build/examples/make_examples examples/labels
//   build/examples/make_examples --templates examples/templates

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "barcodes/barcode_kinds.h"
#include "elements/element_kinds.h"
#include "example_labels.h"
#include "example_templates.h"
#include "label_builder.h"
#include "model/custom_lab.h"
#include "model/mv_error.h"

namespace {
// Data marks the labels that must be bound to the sample products before Make runs.
struct TExample {
  const char* File;
  void (*Make)(TMVCustomLab&);
  bool Data;
};

// Only the address and product labels are bound. The disc and tickets print fixed text or their
// own counter.
constexpr TExample kExamples[] = {
    {"address.eti", MakeAddressLabels, true},
    {"product.eti", MakeProductLabel, true},
    {"disc.eti", MakeDiscLabel, false},
    {"tickets.eti", MakeTicketSheet, false},
};

void WriteTemplates(const QDir& root) {
  for (const TExampleTemplate& example : kExampleTemplates) {
    const QString file = root.filePath(QLatin1String(example.File));
    // Each template path has its own subfolder, which is created before the file is saved.
    if (!QDir().mkpath(QFileInfo(file).path())) throw std::runtime_error("cannot create " + file.toStdString());
    TMVCustomLab lab;
    example.Make(lab);
    lab.SaveLabel(file);
  }
}
}  // namespace

int main(int argc, char** argv) {
  // Offscreen is chosen only when the caller set no platform, and it must be set before
  // QGuiApplication is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Accepts one or two arguments after the program name.
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_examples LABELS_DIR [DATA_ROOT] | --templates TEMPLATES_DIR\n");
    return 2;
  }
  try {
    // Element and barcode kinds are registered before any label is built or saved.
    RegisterElementKinds();
    RegisterBarcodeKinds();
    // The flag counts only with a folder after it. A lone --templates is taken as the labels
    // folder.
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--templates")) {
      WriteTemplates(QDir(QString::fromLocal8Bit(argv[2])));
      return 0;
    }
    const QDir labels(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(labels.path())) throw std::runtime_error("cannot create " + labels.path().toStdString());
    // The sample database is built even for the unbound labels. With no data root it lives in a
    // temporary folder.
    TExampleData data(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    for (const TExample& example : kExamples) {
      // Each example starts from a new, empty label.
      TMVCustomLab lab;
      if (example.Data) data.Bind(lab);
      example.Make(lab);
      lab.SaveLabel(labels.filePath(QLatin1String(example.File)));
    }
  } catch (const EMvError& e) {
    std::fprintf(stderr, "make_examples: %s\n", qPrintable(e.Message()));
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_examples: %s\n", e.what());
    return 1;
  }
  return 0;
}
