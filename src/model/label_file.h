#pragma once

// Reader and writer of ".eti" label files. The writer always writes the
// current version; the reader accepts every older layout:
//
//   first int32 >= 2000  current layout: version first (2300, 2700)
//   first int32 <  2000  old layout: six strings first, then the version;
//                        wide strings carry no byte count
//   oldest layout        as old, but the picture, label and paper names
//                        and the title text are narrow strings
//   version < 18         no embedded-picture flag: the picture always follows
//   version 18           element kind 12 means question text (10)
//   version <= 18        no title colour, no character set, narrow element
//                        texts (the title stays wide)
//   version < 20         lengths in 1/10 mm, no counters, access types 0/1
//                        mean 1/2, no margin and alignment in elements
//   version < 2300       no padding and border radius in elements
//   version < 2700       no detail data set name

#include <QByteArray>
#include <QString>

class TMVCustomLab;

class TMVLabelFileWriter {
 public:
  static QByteArray Write(const TMVCustomLab& lab);
};

class TMVLabelFileReader {
 public:
  // Reads data into lab (already cleared); raises EMvError on any fault.
  static void Read(TMVCustomLab& lab, const QByteArray& data, bool preview);
  // The data binding checked once the whole label is read; false for previews.
  // A failure is shown to the user and its message left in error.
  static bool ValidateAfterLoad(TMVCustomLab& lab, bool preview, QString& error);
};
