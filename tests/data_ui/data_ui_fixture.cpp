/*
 * Builds the shared test data through TDataDefinition on a new SQLite connection. It creates
 * PRODUCTS with four fields, LOTS linked to it, and the filter Cheap with a single condition on
 * PRECIO with value "5". It then inserts three products: codes C1 to C3, prices 2.5, 5 and 7.5,
 * stock 1 to 3, and ORGANIC 1, 0, 1.
 */
#include "data_ui_fixture.h"

#include <gtest/gtest.h>

#include "data/sqlite_database.h"
#include "model/binding/field_type.h"
#include "support/test_support.h"

TDataUiFixture::TDataUiFixture() {
  EXPECT_TRUE(Dm.ConectaDatosSqlite());
  TDataDefinition def = Definition();
  Products = def.AddTable(QStringLiteral("Products"));
  Code = def.AddField(Products, QStringLiteral("Code"), tcText, 13);
  Precio = def.AddField(Products, QStringLiteral("Precio (€)"), tcCurrency);
  Stock = def.AddField(Products, QStringLiteral("Stock"), tcInteger);
  Organic = def.AddField(Products, QStringLiteral("Organic"), tcYesNo);
  Lots = def.AddTable(QStringLiteral("Lots"), Products);
  Lot = def.AddField(Lots, QStringLiteral("Lot"), tcText, 10);
  Cheap = def.AddFilter(Products, QStringLiteral("Cheap"));
  def.SaveFilterConditions(Cheap, {{0, Precio, 0, 0, 2, QStringLiteral("5")}});
  for (int i = 1; i <= 3; ++i)
    Dm.ZConnect().Exec(QStringLiteral("INSERT INTO PRODUCTS (CODE,PRECIO,STOCK,ORGANIC) VALUES (?,?,?,?)"),
                       {QStringLiteral("C%1").arg(i), i * 2.5, qint64{i}, qint64{i % 2}});
}

// Steps the statement to its end and reads column 0 of every row as text. A statement with no rows
// gives an empty list.
QStringList TDataUiFixture::Query(const QString& sql) {
  QStringList values;
  TMVSqliteStatement query(Dm.ZConnect().Handle(), sql);
  while (query.Step()) values << query.Text(0);
  return values;
}

void SaveShot(QWidget& widget, const QString& name) { SaveTestImage(widget.grab().toImage(), name); }
