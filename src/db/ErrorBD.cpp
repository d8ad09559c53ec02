/*
 * Builds the exception that carries a failed database operation from the driver, or from the
 * program's own checks, up to the screens. Both public routes, a number of the program's own and a
 * backend code through delMotor, end in the private constructor, which fixes the message. The
 * named factories only return an error for the caller to throw; revisaLargo throws by itself.
 */
#include "db/ErrorBD.h"

#include <QSqlError>

ErrorBD::ErrorBD(int numero, QString texto, QString operacion)
    : ErrorBD(numero, QString::number(numero), std::move(texto), std::move(operacion))
{
}

ErrorBD::ErrorBD(int numero, QString codigo, QString texto, QString operacion)
    : m_numero(numero)
    , m_codigo(std::move(codigo))
    , m_texto(std::move(texto))
    , m_operacion(std::move(operacion))
{
    // Composed once, after the members it reads are set, because what() is noexcept and hands out
    // a pointer into m_what.
    m_what
        = (m_operacion.isEmpty() ? numeroYTexto() : m_operacion + QLatin1String(": ") + numeroYTexto()).toStdString();
}

ErrorBD ErrorBD::delMotor(QString codigo, QString texto, QString operacion)
{
    bool esNumero = false;
    // Parsed before codigo is moved away below: "787" gives 787, while "40P01" gives 0 and
    // survives only in codigo().
    const int numero = codigo.toInt(&esNumero);
    return ErrorBD(esNumero ? numero : 0, std::move(codigo), std::move(texto), std::move(operacion));
}

ErrorBD ErrorBD::conTexto(QString texto) const
{
    return ErrorBD(m_numero, m_codigo, std::move(texto), m_operacion);
}

ErrorBD ErrorBD::desde(const QSqlError &error, const QString &operacion)
{
    QString numero = error.nativeErrorCode();
    // Without a native code the error reads -1, which keeps it apart from the 0 of codes with
    // letters.
    if (numero.isEmpty())
        numero = QStringLiteral("-1");
    QString texto = error.databaseText().trimmed();
    if (texto.isEmpty())
        texto = error.driverText().trimmed();
    if (texto.isEmpty())
        texto = error.text().trimmed();
    // The drivers break long texts with line feeds and tabs; a message box shows them as one sentence.
    return delMotor(numero, texto.simplified(), operacion);
}

QString ErrorBD::numeroYTexto() const
{
    return m_codigo + QLatin1Char(' ') + m_texto;
}

ErrorBD ErrorBD::asuntoModificado(const QString &operacion)
{
    return ErrorBD(
        NumeroError::AsuntoModificado, QStringLiteral("El asunto ya no está en el estado que se mostró."), operacion);
}

ErrorBD ErrorBD::escriturasCruzadas(const QString &operacion)
{
    return ErrorBD(NumeroError::EscriturasCruzadas,
        QStringLiteral("Otra estación de trabajo guardaba los mismos datos al mismo tiempo; no se guardó nada."
                       " Inténtelo nuevamente."),
        operacion);
}

bool ErrorBD::sonEscriturasCruzadas() const
{
    // A deadlock that comes through desde as "40P01" has number 0, so this is false for it.
    return m_numero == NumeroError::EscriturasCruzadas;
}

ErrorBD ErrorBD::asuntoInexistente(const ClaveAsunto &clave, const QString &operacion)
{
    return ErrorBD(NumeroError::SinResultado,
        QStringLiteral("No existe el asunto %1/%2 del área %3.").arg(clave.Folio, clave.Anio, clave.CveAreaEnt),
        operacion);
}

ErrorBD ErrorBD::textoMuyLargo(const char *campo, qsizetype largo, int columna, const QString &operacion)
{
    return ErrorBD(NumeroError::DatoInvalido,
        QStringLiteral("El texto de %1 tiene %2 caracteres y solo caben %3.")
            .arg(QLatin1String(campo))
            .arg(largo)
            .arg(columna),
        operacion);
}

void ErrorBD::revisaLargo(const QString &texto, int columna, const char *campo, const QString &operacion)
{
    // Length counts UTF-16 units, so an emoji takes two; a text exactly as long as the column
    // passes.
    if (texto.size() > columna)
        throw textoMuyLargo(campo, texto.size(), columna, operacion);
}
