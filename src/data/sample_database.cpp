/*
 * Builds a sample database file from an SQL script. A new catalogue is created under a temporary
 * name and the script runs against it. Every column the catalogue lists as an image then gets a
 * generated PNG in each record. Only after all that does the finished file take the target path.
 * On any failure the temporary file is removed and the reason is returned as text.
 */
#include "data/sample_database.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "data/catalogue_schema.h"
#include "data/sqlite_database.h"
#include "model/binding/data_error.h"
#include "model/binding/field_type.h"

namespace {
// A 48-pixel PNG whose colour and shape tell records apart.
QByteArray Picture(qint64 key) {
  QImage image(48, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The hue comes from the key: key 3 gives 3 * 47 % 360 = 141. Odd keys get a circle and even
  // keys a square.
  painter.setBrush(QColor::fromHsv(static_cast<int>(key * 47 % 360), 200, 220));
  if (key % 2)
    painter.drawEllipse(6, 6, 36, 36);
  else
    painter.drawRect(8, 8, 32, 32);
  // The painter is ended before the image is encoded, so the PNG holds the finished drawing.
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

void FillPictures(TMVSqliteDatabase& db) {
  std::vector<std::pair<QString, QString>> columns;  // table, column
  TMVSqliteStatement images(db.Handle(), QStringLiteral("SELECT DEF_TABLES.NAME,DEF_FIELDS.NAME FROM DEF_FIELDS "
                                                        "INNER JOIN DEF_TABLES ON DEF_TABLES.ID_TABLE = "
                                                        "DEF_FIELDS.ID_TABLE WHERE DEF_FIELDS.TYPE = ?"));
  images.Bind(1, qint64{tcImage});
  while (images.Step()) columns.emplace_back(images.Text(0), images.Text(1));
  for (const auto& [table, column] : columns) {
    std::vector<qint64> keys;
    TMVSqliteStatement rows(db.Handle(), QStringLiteral("SELECT ID_TABLE FROM %1").arg(QuoteName(table)));
    while (rows.Step()) keys.push_back(rows.Integer(0));
    // All keys are collected first, so no row is updated while the SELECT over the same table is
    // still being read.
    for (const qint64 key : keys)
      db.Exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID_TABLE = ?").arg(QuoteName(table), QuoteName(column)),
              {Picture(key), key});
  }
}
}  // namespace

QString BuildSampleDatabase(const QString& scriptPath, const QString& dbPath) {
  QFile script(scriptPath);
  if (!script.open(QIODevice::ReadOnly)) return QStringLiteral("Cannot read %1").arg(scriptPath);
  const QString sql = QString::fromUtf8(script.readAll());
  const QString building = dbPath + QStringLiteral(".sample");
  // Any file left from an earlier build is removed first, so the build starts from a new file.
  QFile::remove(building);
  if (QString error = CreateCatalogueDatabase(building); !error.isEmpty()) return error;
  try {
    TMVSqliteDatabase db;
    db.Open(building);
    db.ExecScript(sql);
    FillPictures(db);
  } catch (const EMvDataError& e) {
    // db is declared inside the try, so its connection is already closed when the partial file is
    // removed here.
    QFile::remove(building);
    return e.Message();
  }
  // The connection closed at the end of the try block, so the file can be renamed. The old file is
  // removed only now that the new one is complete.
  QFile::remove(dbPath);
  if (!QFile::rename(building, dbPath)) return QStringLiteral("Cannot create %1").arg(dbPath);
  return {};
}
