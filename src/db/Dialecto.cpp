#include "db/Dialecto.h"

#include "db/ErrorBD.h"

QString Dialecto::ddl(QString sentencia) const
{
    if (esPostgres()) {
        sentencia.replace(QLatin1String("{FECHA}"), QLatin1String("timestamp(0)"));
        sentencia.replace(QLatin1String("{AUTOID}"), QLatin1String("serial primary key"));
        sentencia.replace(QLatin1String("{TEXTO}"), QLatin1String("text"));
    } else {
        sentencia.replace(QLatin1String("{FECHA}"), QLatin1String("text"));
        sentencia.replace(QLatin1String("{AUTOID}"), QLatin1String("integer primary key autoincrement"));
        sentencia.replace(QLatin1String("{TEXTO}"), QLatin1String("text"));
    }
    return sentencia;
}

QString Dialecto::sinAcentos(const QString &expresion) const
{
    // Both backends have a function of this name: PostgreSQL's is created by the schema, SQLite's is registered on
    // each connection. PostgreSQL's is named with its schema and given its exact type, so that no function of the
    // same name that another role made elsewhere on the path, or for another type, is called in its place.
    if (esPostgres())
        return QStringLiteral("public.sin_acentos(CAST(%1 AS text))").arg(expresion);
    return QStringLiteral("sin_acentos(%1)").arg(expresion);
}

QString Dialecto::inicioIndizado(const QString &plegado) const
{
    return esPostgres() ? QStringLiteral("left(%1, %2)").arg(plegado).arg(CaracteresDelInicioIndizado) : QString();
}

QString Dialecto::plegado(const QString &texto)
{
    // Most texts are plain ASCII: lowering them is all the fold does (nothing to decompose, no marks).
    const auto *u = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && u[i] < 0x80)
        ++i;
    if (i == n)
        return texto.toLower();
    const QString descompuesto = texto.normalized(QString::NormalizationForm_D);
    QString resultado;
    resultado.reserve(descompuesto.size());
    for (const QChar c : descompuesto) {
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c.toLower());
    }
    return resultado;
}

QString Dialecto::paraActualizar() const
{
    return esPostgres() ? QStringLiteral(" FOR UPDATE") : QString();
}

QString Dialecto::bloqueoDeTabla(const QString &tabla) const
{
    // Readers go on; a second writer of the table waits for the first to commit.
    return esPostgres() ? QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(tabla) : QString();
}

QString Dialecto::inicioTransaccion() const
{
    // SQLite's deferred BEGIN lets two writers read first and then deadlock on the upgrade;
    // IMMEDIATE takes the write lock at once and waits through the busy timeout instead.
    return esPostgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}

namespace {

// The server's wall-clock time in the server's own zone: log_timezone is set only in the server's configuration
// (initdb writes the system's zone there, as for TimeZone), so no setting of a role or a session moves the day a
// stamp is written with, as a role's TimeZone would move localtimestamp.
const QString AhoraEnElServidor
    = QStringLiteral("(pg_catalog.now() AT TIME ZONE pg_catalog.current_setting('log_timezone'))");

} // namespace

QString Dialecto::ahora() const
{
    return esPostgres()
        ? QStringLiteral("SELECT pg_catalog.to_char(%1, 'YYYY-MM-DD HH24:MI:SS')").arg(AhoraEnElServidor)
        : QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
}

QString Dialecto::ahoraEnSentencia() const
{
    return esPostgres() ? QStringLiteral("pg_catalog.date_trunc('second', %1)").arg(AhoraEnElServidor)
                        : QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
}

QString Dialecto::mayor(const QStringList &expresiones) const
{
    return (esPostgres() ? QStringLiteral("greatest(%1)") : QStringLiteral("max(%1)"))
        .arg(expresiones.join(QLatin1String(", ")));
}

QString Dialecto::entero(const QString &texto)
{
    // Both backends trim a set of characters alike; the cast runs only on digits.
    return QStringLiteral("(CASE WHEN %1 <> '' AND trim(%1, '0123456789') = '' THEN CAST(%1 AS integer) ELSE 0 END)")
        .arg(texto);
}

Violacion Dialecto::violacion(const ErrorBD &error) const
{
    const QString &numero = error.codigo();
    if (esPostgres()) {
        if (numero == QLatin1String("23505"))
            return Violacion::ClaveDuplicada;
        if (numero == QLatin1String("23503"))
            return Violacion::ClaveForanea;
        return Violacion::Ninguna;
    }
    // SQLite reports SQLITE_CONSTRAINT (19), or its extended codes when they are on: 1555 primary key,
    // 2067 unique, 787 foreign key. The text tells the primary code's cases apart.
    if (numero == QLatin1String("1555") || numero == QLatin1String("2067"))
        return Violacion::ClaveDuplicada;
    if (numero == QLatin1String("787"))
        return Violacion::ClaveForanea;
    if (numero == QLatin1String("19")) {
        const QString &texto = error.texto();
        if (texto.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive))
            return Violacion::ClaveDuplicada;
        if (texto.contains(QLatin1String("FOREIGN KEY constraint failed"), Qt::CaseInsensitive))
            return Violacion::ClaveForanea;
    }
    return Violacion::Ninguna;
}

QString Dialecto::patronQueContiene(const QString &fragmento)
{
    QString patron = fragmento;
    patron.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + patron + QLatin1Char('%');
}
