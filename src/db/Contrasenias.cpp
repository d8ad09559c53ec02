/*
 * Hashes passwords with libsodium and checks typed ones against what is stored. verifica() chooses
 * by prefix: an Argon2id string goes to libsodium, anything else is shifted back by restaura() and
 * compared as text. hash() and the Argon2id check start the library first.
 */
#include "db/Contrasenias.h"

#include "db/ErrorBD.h"

#include <QByteArray>
#include <sodium.h>

namespace {

// Shared by both directions: "a" (97) is stored as "h" (104). Changing it makes values already
// shifted unreadable.
constexpr int Desplazamiento = 7;

void iniciaSodium()
{
    // Runs once per process, and a failure is remembered; sodium_init() returns 1 when already
    // started, hence >= 0.
    static const bool listo = sodium_init() >= 0;
    if (!listo)
        throw ErrorBD(NumeroError::Cifrado, QStringLiteral("No fue posible iniciar el cifrado."),
            QStringLiteral("cifrar la contraseña"));
}

} // namespace

namespace Contrasenias {

QString hash(const QString &contrasenia)
{
    iniciaSodium();
    const QByteArray texto = contrasenia.toUtf8();
    char salida[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(salida, texto.constData(), quint64(texto.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw ErrorBD(NumeroError::Cifrado, QStringLiteral("No hay memoria suficiente para cifrar la contraseña."),
            QStringLiteral("cifrar la contraseña"));
    return QString::fromLatin1(salida);
}

bool esHash(const QString &almacenada)
{
    return almacenada.startsWith(QLatin1String("$argon2id$"));
}

bool verifica(const QString &escrita, const QString &almacenada)
{
    if (esHash(almacenada)) {
        iniciaSodium();
        const QByteArray h = almacenada.toLatin1();
        const QByteArray texto = escrita.toUtf8();
        // Salt and cost limits are read from the stored string itself.
        return crypto_pwhash_str_verify(h.constData(), texto.constData(), quint64(texto.size())) == 0;
    }
    return restaura(almacenada) == escrita;
}

QString desplaza(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        c = QChar(ushort(c.unicode() + Desplazamiento));
    return r;
}

QString restaura(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        c = QChar(ushort(c.unicode() - Desplazamiento));
    return r;
}

} // namespace Contrasenias
