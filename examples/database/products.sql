-- Sample data: products with one linked table of lots and saved filters.
-- BuildSampleDatabase runs this on a fresh catalogue and then stores a
-- small generated picture in every IMAGE field.
--
-- Field type codes (DEF_FIELDS.TYPE): 0 TEXT, 1 INTEGER NUMBER,
-- 2 DATE - TIME, 3 NOTE, 4 DECIMAL NUMBER, 5 IMAGE, 6 CURRENCY, 7 YES/NO.
-- Date-times are day counts since 30 December 1899, written here as
-- julianday(...) - 2415018.5.

BEGIN TRANSACTION;

CREATE TABLE PRODUCTS (
  ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT,
  CODE VARCHAR(13),
  NAME VARCHAR(40),
  STOCK INTEGER,
  WEIGHTKG REAL,
  PRICE REAL,
  PACKEDON REAL,
  ORGANIC INTEGER,
  PHOTO BLOB,
  NOTES TEXT
);

CREATE TABLE LOTS (
  ID_TABLE INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_PARENT INTEGER,
  LOT VARCHAR(20),
  QUANTITY INTEGER,
  EXPIRES REAL
);

INSERT INTO DEF_TABLES (ID_TABLE, ID_PARENT, NAME, USR_NAME) VALUES
  (1, 0, 'PRODUCTS', 'PRODUCTS'),
  (2, 1, 'LOTS', 'LOTS');

INSERT INTO DEF_FIELDS (ID_FIELD, ID_TABLE, NAME, USR_NAME, TYPE, DECIM) VALUES
  (1, 1, 'CODE', 'CODE', 0, 13),
  (2, 1, 'NAME', 'NAME', 0, 40),
  (3, 1, 'STOCK', 'STOCK', 1, 0),
  (4, 1, 'WEIGHTKG', 'WEIGHT (KG)', 4, 3),
  (5, 1, 'PRICE', 'PRICE (€)', 6, 0),
  (6, 1, 'PACKEDON', 'PACKED ON', 2, 0),
  (7, 1, 'ORGANIC', 'ORGANIC', 7, 0),
  (8, 1, 'PHOTO', 'PHOTO', 5, 0),
  (9, 1, 'NOTES', 'NOTES', 3, 0),
  (10, 2, 'LOT', 'LOT', 0, 20),
  (11, 2, 'QUANTITY', 'QUANTITY', 1, 0),
  (12, 2, 'EXPIRES', 'EXPIRES', 2, 0);

-- CODE holds valid EAN-13 numbers.
INSERT INTO PRODUCTS (ID_TABLE, CODE, NAME, STOCK, WEIGHTKG, PRICE, PACKEDON, ORGANIC, NOTES) VALUES
  (1, '8412345000010', 'OLIVE OIL', 120, 1.0, 8.95, julianday('2024-01-15 08:30:00') - 2415018.5, 1, 'Cold pressed'),
  (2, '8412345000027', 'WHOLEMEAL FLOUR', 340, 1.0, 1.35, julianday('2024-02-01 10:00:00') - 2415018.5, 1, NULL),
  (3, '8412345000034', 'BAKER''S LOAF', 25, 0.8, 2.40, julianday('2024-03-10 06:15:00') - 2415018.5, 0, 'Baked daily'),
  (4, '8412345000041', 'HONEY', 60, 0.5, 6.20, julianday('2023-11-20 14:00:00') - 2415018.5, 1, NULL),
  (5, '8412345000058', 'RICE', 500, 2.0, 3.10, julianday('2023-12-05 09:45:00') - 2415018.5, 0, NULL),
  (6, '8412345000065', 'COFFEE BEANS', 80, 0.25, 4.75, julianday('2024-03-01 12:00:00') - 2415018.5, 1, 'Arabica'),
  (7, '8412345000072', 'GREEN TEA', 45, 0.1, 3.99, julianday('2024-01-30 16:20:00') - 2415018.5, 1, NULL),
  (8, '8412345000089', 'SEA SALT', 0, 0.75, 0.99, julianday('2023-10-12 11:00:00') - 2415018.5, 0, NULL),
  (9, '8412345000096', 'AÑO NUEVO TURRÓN', 15, 0.3, 12.50, julianday('2023-12-20 09:00:00') - 2415018.5, 0, 'Seasonal'),
  (10, '8412345000102', 'PASTA', 210, 0.5, 1.15, NULL, 0, NULL),
  (11, '8412345000119', 'OAT MILK', 90, 1.0, 1.89, julianday('2024-02-20 07:30:00') - 2415018.5, 1, NULL),
  (12, '8412345000126', 'DARK CHOCOLATE', 130, 0.1, 2.25, julianday('2024-02-14 13:00:00') - 2415018.5, NULL, NULL);

INSERT INTO LOTS (ID_PARENT, LOT, QUANTITY, EXPIRES) VALUES
  (1, 'L-2401-A', 60, julianday('2025-07-15') - 2415018.5),
  (1, 'L-2401-B', 60, julianday('2025-08-01') - 2415018.5),
  (2, 'L-2402-A', 340, julianday('2024-08-01') - 2415018.5),
  (3, 'L-2403-A', 25, julianday('2024-03-13') - 2415018.5),
  (4, 'L-2311-A', 30, julianday('2026-11-20') - 2415018.5),
  (4, 'L-2311-B', 30, julianday('2026-12-01') - 2415018.5),
  (5, 'L-2312-A', 250, julianday('2025-12-05') - 2415018.5),
  (5, 'L-2312-B', 200, julianday('2025-12-20') - 2415018.5),
  (5, 'L-2312-C', 50, julianday('2026-01-10') - 2415018.5),
  (6, 'L-2403-B', 80, julianday('2025-03-01') - 2415018.5),
  (7, 'L-2401-C', 45, julianday('2026-01-30') - 2415018.5),
  (9, 'L-2312-D', 15, julianday('2024-12-31') - 2415018.5),
  (11, 'L-2402-B', 90, julianday('2024-08-20') - 2415018.5),
  (12, 'L-2402-C', 70, julianday('2025-02-14') - 2415018.5),
  (12, 'L-2402-D', 60, julianday('2025-03-14') - 2415018.5);

-- Conditions: TIPO joins with the next one (0 AND, 1 OR); OPERADOR
-- 0 "=", 1 ">", 2 "<", 3 ">=", 4 "<=", 5 "<>". Date values are written in
-- ISO form so that they read the same in every locale.
INSERT INTO DEF_FILTROS_CAB (ID_FILTRO, ID_TABLE, NOMBRE, CREADA) VALUES
  (1, 1, 'ORGANIC UNDER 5', 'now'),
  (2, 1, 'BAKER''S CHOICE', 'now'),
  (3, 1, 'PACKED IN 2024', 'now');

INSERT INTO DEF_FILTROS_LIN (ID_FILTRO, ID_FIELD, ORDEN, TIPO, OPERADOR, VALOR) VALUES
  (1, 7, 0, 0, 0, '1'),
  (1, 5, 0, 0, 2, '5'),
  (2, 2, 0, 1, 0, 'BAKER''S LOAF'),
  (2, 2, 0, 0, 0, 'HONEY'),
  (3, 6, 0, 0, 3, '2024-01-01 00:00:00');

COMMIT;
