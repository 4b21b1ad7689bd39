/*
 * Compiles a filter expression into an SQL condition by recursive descent over a hand-written
 * tokenizer. TFilterParser reads one token ahead: Advance fills FToken, FValue and FStart, and the
 * grammar methods consume tokens through it, Expression handling OR, Conjunction AND, and Primary
 * a parenthesised group or one comparison. Field names are replaced by the matching entry of
 * columns and quoted, operators come from a fixed set, and every value becomes a "?" with its
 * value appended to Params in order. Any error throws EMvDataError with the 1-based position of
 * the token where it was found.
 */
#include "data/filter_expression.h"

#include <QChar>

#include "data/sqlite_database.h"
#include "model/binding/data_error.h"

namespace {
enum class TToken { End, Open, Close, Name, Operator, Text, Number };

// Parentheses nested deeper than this are refused rather than recursed.
constexpr int MaxDepth = 64;

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_'); }

class TFilterParser {
 public:
  // The first token is read here so Parse starts with FToken already set.
  TFilterParser(const QString& text, const QStringList& columns) : FText(text), FColumns(columns) { Advance(); }

  TSqlCondition Parse() {
    TSqlCondition result;
    result.Text = Expression(0, result.Params);
    // Leftover tokens are refused: in "a = 1 b = 2" parsing stops at b.
    if (FToken != TToken::End) Fail(QStringLiteral("AND, OR or end expected"));
    return result;
  }

 private:
  [[noreturn]] void Fail(const QString& reason) const {
    throw EMvDataError(QStringLiteral("Invalid filter expression at position %1: %2").arg(FStart + 1).arg(reason));
  }

  bool IsKeyword(const char* word) const {
    return FToken == TToken::Name && FValue.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }

  // Expression takes Conjunctions as operands, so with columns A, B, C the text "a = 1 OR b = 2
  // AND c = 3" groups as a = 1 OR (b = 2 AND c = 3) and compiles to A = ? OR B = ? AND C = ? with
  // Params 1, 2, 3.
  QString Expression(int depth, std::vector<TMVValue>& params) {
    QString text = Conjunction(depth, params);
    while (IsKeyword("OR")) {
      Advance();
      text += QStringLiteral(" OR ") + Conjunction(depth, params);
    }
    return text;
  }

  QString Conjunction(int depth, std::vector<TMVValue>& params) {
    QString text = Primary(depth, params);
    while (IsKeyword("AND")) {
      Advance();
      text += QStringLiteral(" AND ") + Primary(depth, params);
    }
    return text;
  }

  QString Primary(int depth, std::vector<TMVValue>& params) {
    if (FToken == TToken::Open) {
      // depth counts open parentheses, so 64 nested groups are accepted and the 65th fails before
      // any deeper call.
      if (depth >= MaxDepth) Fail(QStringLiteral("too many parentheses"));
      Advance();
      const QString inner = Expression(depth + 1, params);
      if (FToken != TToken::Close) Fail(QStringLiteral("')' expected"));
      Advance();
      return QLatin1Char('(') + inner + QLatin1Char(')');
    }
    if (FToken != TToken::Name) Fail(QStringLiteral("field name expected"));
    const QString column = Column(FValue);
    Advance();
    if (FToken != TToken::Operator) Fail(QStringLiteral("comparison operator expected"));
    const QString op = FValue;
    Advance();
    if (FToken == TToken::Text) {
      params.emplace_back(FValue);
    } else if (FToken == TToken::Number) {
      params.push_back(NumberValue(FValue));
    } else {
      Fail(QStringLiteral("number or quoted text expected"));
    }
    Advance();
    return QuoteName(column) + QLatin1Char(' ') + op + QStringLiteral(" ?");
  }

  QString Column(const QString& name) const {
    for (const QString& column : FColumns)
      if (column.compare(name, Qt::CaseInsensitive) == 0) return column;
    throw EMvDataError(QStringLiteral("Invalid filter expression: field '%1' not found").arg(name));
  }

  static TMVValue NumberValue(const QString& text) {
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    // "42" binds as the integer 42; "4.5" or "1e3", which toLongLong rejects, bind as doubles.
    if (ok) return whole;
    return text.toDouble();
  }

  QChar At(qsizetype i) const { return i < FText.size() ? FText[i] : QChar(); }

  void Advance() {
    while (FPos < FText.size() && FText[FPos].isSpace()) ++FPos;
    FStart = FPos;
    FValue.clear();
    if (FPos >= FText.size()) {
      FToken = TToken::End;
      return;
    }
    const QChar c = FText[FPos];
    // FToken still holds the previous token here, so a sign starts a number only right after an
    // operator; anywhere else '-' is an unexpected character.
    const bool afterOperator = FToken == TToken::Operator;
    if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
      FToken = c == QLatin1Char('(') ? TToken::Open : TToken::Close;
      ++FPos;
    } else if (c == QLatin1Char('\'')) {
      ReadText();
    } else if (c.isDigit() || c == QLatin1Char('.') ||
               (afterOperator && (c == QLatin1Char('-') || c == QLatin1Char('+')))) {
      ReadNumber();
    } else if (QStringLiteral("=<>").contains(c)) {
      ReadOperator();
    } else if (IsNameChar(c)) {
      while (FPos < FText.size() && IsNameChar(FText[FPos])) FValue += FText[FPos++];
      FToken = TToken::Name;
    } else if (c == QLatin1Char('[')) {
      ReadBracketedName();
    } else {
      Fail(QStringLiteral("unexpected character '%1'").arg(c));
    }
  }

  // "[NAME]", as the record grid's quick filters write field names.
  void ReadBracketedName() {
    const qsizetype close = FText.indexOf(QLatin1Char(']'), FPos + 1);
    if (close < 0) Fail(QStringLiteral("']' expected"));
    // Only the ends are trimmed, so "[ UNIT PRICE ]" yields the name "UNIT PRICE", which must
    // still be among columns.
    FValue = FText.mid(FPos + 1, close - FPos - 1).trimmed();
    if (FValue.isEmpty()) Fail(QStringLiteral("field name expected"));
    FPos = close + 1;
    FToken = TToken::Name;
  }

  void ReadText() {
    ++FPos;
    for (;;) {
      if (FPos >= FText.size()) Fail(QStringLiteral("unterminated text"));
      if (FText[FPos] == QLatin1Char('\'')) {
        if (At(FPos + 1) != QLatin1Char('\'')) break;
        // "'it''s'" reads as it's; a single quote ends the text.
        ++FPos;  // a doubled quote stands for one
      }
      FValue += FText[FPos++];
    }
    ++FPos;
    FToken = TToken::Text;
  }

  void ReadNumber() {
    const qsizetype begin = FPos;
    if (FText[FPos] == QLatin1Char('-') || FText[FPos] == QLatin1Char('+')) ++FPos;
    while (At(FPos).isDigit()) ++FPos;
    if (At(FPos) == QLatin1Char('.')) {
      ++FPos;
      while (At(FPos).isDigit()) ++FPos;
    }
    if (At(FPos) == QLatin1Char('e') || At(FPos) == QLatin1Char('E')) {
      ++FPos;
      if (At(FPos) == QLatin1Char('-') || At(FPos) == QLatin1Char('+')) ++FPos;
      while (At(FPos).isDigit()) ++FPos;
    }
    FValue = FText.mid(begin, FPos - begin);
    bool ok = false;
    FValue.toDouble(&ok);
    if (!ok || IsNameChar(At(FPos))) Fail(QStringLiteral("invalid number"));
    FToken = TToken::Number;
  }

  void ReadOperator() {
    // Two-character operators come first so "<=" is not read as "<" followed by "=".
    static const QStringList operators{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                       QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
    for (const QString& op : operators) {
      if (QStringView(FText).mid(FPos).startsWith(op)) {
        FValue = op;
        FPos += op.size();
        FToken = TToken::Operator;
        return;
      }
    }
  }

  // Both are references, so the text and column list must outlive the parser, as they do within
  // CompileFilter.
  const QString& FText;
  const QStringList& FColumns;
  qsizetype FPos = 0;
  qsizetype FStart = 0;
  TToken FToken = TToken::End;
  QString FValue;
};
}  // namespace

TSqlCondition CompileFilter(const QString& expression, const QStringList& columns) {
  return TFilterParser(expression, columns).Parse();
}
