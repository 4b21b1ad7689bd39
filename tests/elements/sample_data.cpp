/*
 * Builds the sample SQLite database from the examples' SQL script in a temporary folder and opens
 * it through TDM. Bind then loads the data sets into a label, with PRODUCTS as master and LOTS as
 * detail.
 */
#include "elements/sample_data.h"

#include <gtest/gtest.h>

#include "data/sample_database.h"
#include "model/binding/record_cursor.h"

TSampleBinding::TSampleBinding(int extraLots) {
  const QString error = BuildSampleDatabase(QStringLiteral(MARVIK_EXAMPLES_DIR "/database/products.sql"),
                                            FDir.filePath(QStringLiteral("marvik_data.db")));
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  FDM = std::make_unique<TDM>(FDir.path());
  EXPECT_TRUE(FDM->ConectaDatosSqlite());
  for (int i = 1; i <= extraLots; ++i)
    FDM->ZConnect().Exec(QStringLiteral("INSERT INTO LOTS (ID_PARENT, LOT, QUANTITY, EXPIRES) VALUES (3, ?, ?, ?)"),
                         {QStringLiteral("EXTRA-%1").arg(i), qint64{i * 10}, 45000.0 + i});
}

void TSampleBinding::Bind(TMVCustomLab& lab, int record) const {
  FDM->CargaDatos(lab.Datasets());
  lab.SetCursorSource(FDM.get());
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.ExtractData = true;
  ASSERT_TRUE(lab.FindDataset(QStringLiteral("PRODUCTS"), false, false));
  ASSERT_TRUE(lab.FindDataset(QStringLiteral("LOTS"), false, true));
  lab.DataSet()->First();
  // Records count from 1, so record 1 stays on First.
  lab.DataSet()->MoveBy(record - 1);
}
