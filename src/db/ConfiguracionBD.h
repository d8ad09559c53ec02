#pragma once

#include <QString>

enum class Motor { Sqlite, Postgres };

// Where the database is and how to reach it, read from velta.ini or the embedded default.
struct ConfiguracionBD {
    Motor motor = Motor::Sqlite;
    QString ruta; // SQLite file
    QString servidor; // PostgreSQL host
    int puerto = 5432;
    QString nombre; // PostgreSQL database name
    QString usuario;
    QString contrasenia;
    QString archivo; // the velta.ini it came from; empty for the embedded default
    bool incrustada = false; // the embedded database of the user's data folder
    // Opened to read only (velta-admin version): a SQLite file that does not exist is refused, not created, and
    // the connection refuses every write; nothing of the database changes.
    bool soloLectura = false;

    // Where the administrator keeps the database owner's settings, as the office's guide sets an office up: the file
    // that velta-admin's writing commands take on PostgreSQL, never a workstation's velta.ini.
    static constexpr const char *ArchivoDelDuenio = "/root/velta-owner.ini";

    // The embedded SQLite database in the user's data folder.
    static ConfiguracionBD porOmision();
    static ConfiguracionBD sqlite(const QString &ruta);
    // Reads the file; throws ErrorBD (NumeroError::Configuracion) naming the file and the key at fault, or at once
    // when the name is no regular file (a folder, a pipe that would keep the reader waiting).
    static ConfiguracionBD desdeArchivo(const QString &archivo);
    // $VELTA_CONFIG, else the user's config folder, else /etc/velta; the embedded default when none exists.
    static ConfiguracionBD localiza();
    // The file that localiza() reads, or empty when none exists.
    static QString archivoDeConfiguracion();

    // True when the file it came from holds a password that every local user can read: the file is readable by
    // others and each folder above it lets others through. The warning's wording is the caller's.
    bool contraseniaLegibleParaTodos() const;

    // Human description for messages ("the PostgreSQL server host:port, database name").
    QString descripcion() const;
};

// The [attachments] and [reports] settings of the same file.
struct ConfiguracionGeneral {
    QString carpetaAdjuntos;
    QString carpetaReportes;
    // The settings of the file that localiza() finds, or of the given one (empty: the defaults).
    static ConfiguracionGeneral localiza();
    static ConfiguracionGeneral desdeArchivo(const QString &archivo);
};
