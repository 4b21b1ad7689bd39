/*
 * Checks the dataset and alias collections. Each item owns its nested collection, copies are deep
 * and re-point the nested owner to the copy, and derived names come from the owning item.
 */
#include <gtest/gtest.h>

#include "model/binding/alias_items.h"
#include "model/binding/dataset_items.h"

namespace {
TEST(Collections, DatasetItemsCopyDeeplyAndKeepTheirOwners) {
  TMVDatasets datasets;
  TMVDatasetItem& item = datasets.Add();
  item.SetName(QStringLiteral("DM.PRODUCTS"));
  item.SetDetailDataset(QStringLiteral("DM.LOTS"));
  item.SetCaption(QStringLiteral("PRODUCTS"));
  TMVFieldItem& field = item.Fields().Add();
  // The caption is taken from the first name only while it is empty, so renaming the field to COST
  // leaves it as PRICE.
  field.SetName(QStringLiteral("PRICE"));  // an empty caption takes the name
  field.SetFloatAsDateTime(true);
  field.SetName(QStringLiteral("COST"));
  // The base names drop the text up to the dot: "DM.PRODUCTS" gives PRODUCTS and "DM.LOTS" gives
  // LOTS.
  EXPECT_EQ(item.BaseName(), QStringLiteral("PRODUCTS"));
  EXPECT_EQ(item.DetailBaseName(), QStringLiteral("LOTS"));
  EXPECT_EQ(field.Caption(), QStringLiteral("PRICE"));
  EXPECT_EQ(item.Fields().Owner(), &item);

  // A base name set directly overrides the derived one.
  item.SetBaseName(QStringLiteral("OTHER"));  // base names can differ and are copied
  TMVDatasets copy;
  copy = datasets;
  const TMVDatasetItem& copied = copy.Items(0);
  EXPECT_EQ(copied.BaseName(), QStringLiteral("OTHER"));
  EXPECT_EQ(copied.Fields().Owner(), &copied);
  EXPECT_EQ(copied.Fields().Items(0).Name(), QStringLiteral("COST"));
  EXPECT_TRUE(copied.Fields().Items(0).FloatAsDateTime());
  // Clearing the original's fields leaves the copy's single field in place, so copying duplicated
  // the items.
  item.Fields().Clear();
  EXPECT_EQ(copied.Fields().Count(), 1);
}

TEST(Collections, TablesReportTheirAlias) {
  TMVAlias aliases;
  TMVAliasItem& alias = aliases.Add();
  alias.SetAliasName(QStringLiteral("SHOP"));
  TMVTableItem& table = alias.Tables().Add();
  table.SetTableName(QStringLiteral("ITEMS"));
  EXPECT_EQ(table.Caption(), QStringLiteral("ITEMS"));
  EXPECT_EQ(table.AliasName(), QStringLiteral("SHOP"));

  // The copied item's tables report the copy's alias once it is renamed, while the original table
  // keeps SHOP. A table with no owning alias reports a null name.
  TMVAliasItem other = alias;
  other.SetAliasName(QStringLiteral("STORE"));
  EXPECT_EQ(other.Tables().Items(0).AliasName(), QStringLiteral("STORE"));
  EXPECT_EQ(table.AliasName(), QStringLiteral("SHOP"));
  EXPECT_EQ(TMVTableItem().AliasName(), QString());
}
}  // namespace
