#include "db/Fechas.h"

namespace {
const QString FormatoBD = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The stored form of a day and time, written digit by digit: QDateTime::toString goes through the locale's
// formatter (some ten thousand instructions a value, and a matter binds a dozen dates). Years outside 0-9999
// take that formatter, which writes them as it always has.
QVariant textoBD(const QDate &dia, int hora, int minuto, int segundo)
{
    int anio, mes, d;
    dia.getDate(&anio, &mes, &d);
    if (anio < 0 || anio > 9999)
        return QDateTime(dia, QTime(hora, minuto, segundo)).toString(FormatoBD);
    char16_t t[19];
    const auto cifras = [&t](int desde, int valor, int cuantas) {
        for (int i = desde + cuantas - 1; i >= desde; --i, valor /= 10)
            t[i] = char16_t(u'0' + valor % 10);
    };
    cifras(0, anio, 4);
    t[4] = u'-';
    cifras(5, mes, 2);
    t[7] = u'-';
    cifras(8, d, 2);
    t[10] = u' ';
    cifras(11, hora, 2);
    t[13] = u':';
    cifras(14, minuto, 2);
    t[16] = u':';
    cifras(17, segundo, 2);
    return QString(reinterpret_cast<const QChar *>(t), 19);
}
} // namespace

namespace Fechas {

QDateTime FechaNula()
{
    // Made once: a local date-time looks up the time zone's rules as it is made.
    static const QDateTime nula(QDate(9999, 1, 1), QTime(0, 0));
    return nula;
}

bool esNula(const QDateTime &fecha)
{
    return fecha.date() == QDate(9999, 1, 1);
}

QDateTime FechaCero()
{
    static const QDateTime cero(QDate(1899, 12, 30), QTime(0, 0));
    return cero;
}

QVariant paraBD(const QDateTime &fecha)
{
    if (!fecha.isValid())
        return QVariant(QMetaType::fromType<QString>());
    const QTime t = fecha.time();
    return textoBD(fecha.date(), t.hour(), t.minute(), t.second());
}

QVariant paraBD(const QDate &fecha)
{
    if (!fecha.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return textoBD(fecha, 0, 0, 0);
}

bool partesDeTexto(QStringView s, QDate &dia, QTime &hora)
{
    if (s.size() != 10 && s.size() != 19)
        return false;
    const auto numero = [&](qsizetype desde, qsizetype cifras, int &valor) {
        valor = 0;
        for (qsizetype i = desde; i < desde + cifras; ++i) {
            const char16_t ch = s[i].unicode();
            if (ch < u'0' || ch > u'9')
                return false;
            valor = valor * 10 + (ch - u'0');
        }
        return true;
    };
    int anio, mes, d, h = 0, m = 0, seg = 0;
    if (!numero(0, 4, anio) || s[4] != u'-' || !numero(5, 2, mes) || s[7] != u'-' || !numero(8, 2, d))
        return false;
    if (s.size() == 19
        && (s[10] != u' ' || !numero(11, 2, h) || s[13] != u':' || !numero(14, 2, m) || s[16] != u':'
            || !numero(17, 2, seg)))
        return false;
    dia = QDate(anio, mes, d);
    hora = QTime(h, m, seg);
    return dia.isValid() && hora.isValid();
}

QDateTime desdeBD(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime: {
        // Keep the wall-clock value as stored, whatever time spec the driver attached.
        const QDateTime dt = valor.toDateTime();
        return QDateTime(dt.date(), dt.time());
    }
    case QMetaType::QDate:
        return inicioDelDia(valor.toDate());
    default:
        break;
    }
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return {};
    // The stored form is parsed by hand and made local once: QDateTime::fromString looks up the local zone for
    // every value, and the screens read a dozen dates per matter.
    QDate dia;
    QTime hora;
    if (partesDeTexto(QStringView(texto).left(19), dia, hora))
        return QDateTime(dia, hora);
    // Any other ISO form (a "T" between day and time, fractions of a second).
    QDateTime dt = QDateTime::fromString(texto.left(19), Qt::ISODate);
    if (!dt.isValid())
        return inicioDelDia(QDate::fromString(texto.left(10), Qt::ISODate));
    return QDateTime(dt.date(), dt.time());
}

QDateTime inicioDelDia(const QDate &fecha)
{
    return QDateTime(fecha, QTime(0, 0));
}

QDateTime alSegundo(const QDateTime &fecha)
{
    const QTime t = fecha.time();
    return QDateTime(fecha.date(), QTime(t.hour(), t.minute(), t.second()));
}

} // namespace Fechas
