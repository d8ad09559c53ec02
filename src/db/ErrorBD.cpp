#include "db/ErrorBD.h"

#include <QSqlError>

ErrorBD::ErrorBD(QString numero, QString texto, QString operacion)
    : m_numero(std::move(numero))
    , m_texto(std::move(texto))
    , m_operacion(std::move(operacion))
{
    m_what
        = (m_operacion.isEmpty() ? numeroYTexto() : m_operacion + QLatin1String(": ") + numeroYTexto()).toStdString();
}

ErrorBD ErrorBD::desde(const QSqlError &error, const QString &operacion)
{
    QString numero = error.nativeErrorCode();
    if (numero.isEmpty())
        numero = QStringLiteral("-1");
    QString texto = error.databaseText().trimmed();
    if (texto.isEmpty())
        texto = error.driverText().trimmed();
    if (texto.isEmpty())
        texto = error.text().trimmed();
    // The drivers break long texts with line feeds and tabs; a message box shows them as one sentence.
    return ErrorBD(numero, texto.simplified(), operacion);
}

QString ErrorBD::numeroYTexto() const
{
    return m_numero + QLatin1Char(' ') + m_texto;
}

ErrorBD ErrorBD::asuntoModificado(const QString &operacion)
{
    return ErrorBD(QString::number(NumeroError::AsuntoModificado),
        QStringLiteral("El asunto ya no está en el estado que se mostró."), operacion);
}

ErrorBD ErrorBD::escriturasCruzadas(const QString &operacion)
{
    return ErrorBD(QString::number(NumeroError::EscriturasCruzadas),
        QStringLiteral("Otra estación de trabajo guardaba los mismos datos al mismo tiempo; no se guardó nada."
                       " Inténtelo nuevamente."),
        operacion);
}

bool ErrorBD::sonEscriturasCruzadas() const
{
    return m_numero == QString::number(NumeroError::EscriturasCruzadas);
}

ErrorBD ErrorBD::asuntoInexistente(const ClaveAsunto &clave, const QString &operacion)
{
    return ErrorBD(QString::number(NumeroError::SinResultado),
        QStringLiteral("No existe el asunto %1/%2 del área %3.").arg(clave.Folio, clave.Anio, clave.CveAreaEnt),
        operacion);
}

ErrorBD ErrorBD::textoMuyLargo(const char *campo, qsizetype largo, int columna, const QString &operacion)
{
    return ErrorBD(QString::number(NumeroError::DatoInvalido),
        QStringLiteral("El texto de %1 tiene %2 caracteres y solo caben %3.")
            .arg(QLatin1String(campo))
            .arg(largo)
            .arg(columna),
        operacion);
}
