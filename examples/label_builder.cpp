/*
 * Helpers that build labels by property name and supply sample data. SetProps is the single path
 * for setting values; AddElement and SetSheet both go through it, and any refusal becomes
 * std::runtime_error. TExampleData creates the sample SQLite database and opens it through a TDM.
 * It then binds labels to the PRODUCTS table and can extend that table.
 */
#include "label_builder.h"

#include <QDir>
#include <stdexcept>

#include "data/dm.h"
#include "data/sample_database.h"
#include "model/custom_lab.h"
#include "model/element.h"

// Stops at the first property that fails, so entries before it stay set on the object.
void SetProps(TMVPersistent& object, TProps props) {
  for (const auto& [name, value] : props)
    if (!SetPropValue(object, QLatin1String(name), value))
      throw std::runtime_error(std::string("cannot set ") + name + " to " + value.toString().toStdString());
}

TMVElement* AddElement(TMVCustomLab& lab, TMVEle kind, TProps props) {
  TMVElement* element = lab.CreateElement(kind);
  // A kind that CreateElement cannot make is reported by its numeric value.
  if (!element) throw std::runtime_error("no element kind " + std::to_string(static_cast<int>(kind)));
  SetProps(*element, props);
  return element;
}

TExampleData::TExampleData(const QString& dataRoot) {
  QString root = dataRoot;
  if (root.isEmpty()) {
    // The temporary folder is owned by FTemp, so it lasts as long as this object.
    FTemp = std::make_unique<QTemporaryDir>();
    root = FTemp->path();
  }
  const QString dataDir = QDir(root).filePath(QStringLiteral("Data"));
  if (!QDir().mkpath(dataDir)) throw std::runtime_error("cannot create " + dataDir.toStdString());
  const QString error = BuildSampleDatabase(QStringLiteral(MARVIK_SAMPLE_SCRIPT),
                                            QDir(dataDir).filePath(QStringLiteral("marvik_data.db")));
  if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
  FData = std::make_unique<TDM>(dataDir);
  if (!FData->ConectaDatosSqlite()) throw std::runtime_error("cannot open the sample database");
}

// The destructor is defined here, where TDM is a complete type, because destroying a unique_ptr
// needs that.
TExampleData::~TExampleData() = default;

void TExampleData::Bind(TMVCustomLab& lab) {
  FData->CargaDatos(lab.Datasets());
  lab.SetCursorSource(FData.get());
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.ExtractData = true;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  // Checking after the datasets are loaded means a database without PRODUCTS fails at once, before
  // any label is built.
  if (!lab.FindDataset(lab.DatasetName, false, false)) throw std::runtime_error("no PRODUCTS table");
}

// Ids start at 13, so a count of 12 or less inserts nothing. For id 42 the row is CODE
// 8412345000042, STOCK 42, WEIGHTKG 0.25 × 3 = 0.75, PRICE 0.5 + 42 / 4 = 11.0 and ORGANIC 0.
void TExampleData::FillProducts(int count) {
  TMVSqliteDatabase& db = FData->ZConnect();
  // All inserts share one transaction, committed once at the end.
  db.Exec(QStringLiteral("BEGIN"));
  // Codes count on from the sample's own; names say which product they are.
  for (int id = 13; id <= count; ++id)
    db.Exec(QStringLiteral("INSERT INTO PRODUCTS (ID_TABLE, CODE, NAME, STOCK, WEIGHTKG, PRICE, ORGANIC) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {qint64{id}, QStringLiteral("84123450%1").arg(id, 5, 10, QLatin1Char('0')),
             QStringLiteral("PRODUCT %1").arg(id), qint64{id % 500}, 0.25 * (1 + id % 8), 0.5 + (id % 97) / 4.0,
             qint64{id % 2}});
  db.Exec(QStringLiteral("COMMIT"));
  FData->ActivaParaDatos(true);
}

void SetSheet(TMVCustomLab& lab, const char* name, double width, double height, int across, int down, double marLeft,
              double marTop, double diHor, double diVer) {
  // across sets NuVer and down sets NuHor. The paper is always A4.
  SetProps(lab.Measure(), {{"LabelName", name},
                           {"Width", width},
                           {"Height", height},
                           {"NuVer", across},
                           {"NuHor", down},
                           {"MarLeft", marLeft},
                           {"MarTop", marTop},
                           {"DiHor", diHor},
                           {"DiVer", diVer},
                           {"PaperName", "A4"},
                           {"PaperWidth", 210.0},
                           {"PaperHeight", 297.0}});
}
