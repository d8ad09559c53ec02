#pragma once

#include <QString>

// Stored passwords are Argon2id hashes. Rows written by older installations hold the password shifted
// character by character; such a password is accepted once and then replaced by its hash.
namespace Contrasenias {

// The Argon2id hash of the password, in libsodium's self-describing text form. Throws ErrorBD
// (NumeroError::Cifrado) when it cannot be computed (the hashing needs tens of megabytes).
QString hash(const QString &contrasenia);
bool esHash(const QString &almacenada);
// True when the typed password matches what is stored, hashed or in the older shifted form.
bool verifica(const QString &escrita, const QString &almacenada);

// The older reversible form: every character moved up by a fixed amount.
QString desplaza(const QString &texto);
QString restaura(const QString &texto);

} // namespace Contrasenias
