/*
 * Adds users, protects the last active administrator and grants or takes away the menu options of
 * a role. The writes run inside enTransaccion, so a refusal thrown halfway also undoes what the
 * same call had already written. AgregaUsuario validates through RevisaUsuarioNuevo, which needs
 * no connection, and hashes the password before its transaction begins. OtorgaOpciones and
 * RetiraOpciones both start from revisaRolYOpciones, which reads the valid roles and options
 * inside the caller's transaction and returns the requested options without duplicates. Invalid
 * input becomes an ErrorBD with DatoInvalido and a Spanish text meant for display.
 */
#include "db/procedures/Usuarios.h"

#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/MenuPrincipal.h"
#include "db/Textos.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// Active as the login reads it: only "NO" (in any case, blanks around) shuts a user out.
const QString Administradores = QStringLiteral("SELECT CveUsuario FROM Usuarios WHERE ClaveRol = ? AND"
                                               " upper(trim(coalesce(Activo, ''))) <> 'NO'");

} // namespace

// Asks first whether the user is an active administrator and only then whether another one exists,
// so an inactive administrator or a user of another role gives false even when nobody else is
// left. No row is locked: the answer may be outdated by the time of a write, and
// ConservaUnAdministrador has to decide again under its lock.
bool EsUltimoAdministrador(Conexion &conexion, const QString &cveUsuario)
{
    const QString operacion = QStringLiteral("buscar administradores");
    return conexion.existe(
               Administradores + QStringLiteral(" AND CveUsuario = ?"), {Roles::Administrador, cveUsuario}, operacion)
        && !conexion.existe(
            Administradores + QStringLiteral(" AND CveUsuario <> ?"), {Roles::Administrador, cveUsuario}, operacion);
}

void ConservaUnAdministrador(Conexion &conexion, const QString &texto, const std::function<void()> &escritura)
{
    const QString operacion = QStringLiteral("conservar un administrador");
    enTransaccion(conexion, [&] {
        // Run for its row locks only; the result is not used. It has to come before the write, or
        // two workstations could each see the other's administrator as still there.
        conexion.ejecuta(Administradores + conexion.dialecto().paraActualizar(), {Roles::Administrador}, operacion);
        escritura();
        // Looks at the state after the write, within the same transaction, so it makes no
        // difference whether the write deleted, deactivated or changed the role of a user. If A is
        // the only active administrator and the write deactivates A, the query finds nobody and
        // the throw brings A back.
        if (!conexion.existe(Administradores, {Roles::Administrador}, operacion))
            throw ErrorBD(NumeroError::UltimoAdministrador, texto, operacion);
    });
}

namespace {

ErrorBD usuarioRechazado(const QString &texto)
{
    return ErrorBD(NumeroError::DatoInvalido, texto, QStringLiteral("agregar el usuario"));
}

// A text the login or a column cannot take: none, too long, or with a control character.
void revisaTexto(const QString &campo, const QString &texto, int largo, const QString &porQue)
{
    // The field name starts with a capital article because it opens the other messages; here it
    // follows "Falta", so its first letter is lowered: "La contraseña" gives "Falta la
    // contraseña." The name must not be empty, as front() needs a character.
    if (texto.isEmpty())
        throw usuarioRechazado(QStringLiteral("Falta %1.").arg(campo.front().toLower() + campo.mid(1)));
    // The size counts UTF-16 units, so a character outside the basic plane counts as two. A key of
    // 12 against the limit of 10 reads "La clave del usuario tiene 12 caracteres; la pantalla de
    // entrada acepta 10 como máximo."
    if (texto.size() > largo)
        throw usuarioRechazado(QStringLiteral("%1 tiene %2 caracteres; %3 %4 como máximo.")
                                   .arg(campo)
                                   .arg(texto.size())
                                   .arg(porQue)
                                   .arg(largo));
    if (tieneCaracteresDeControl(texto))
        throw usuarioRechazado(QStringLiteral("%1 lleva caracteres de control (un salto de línea, un tabulador), que"
                                              " no se pueden escribir en la pantalla de entrada.")
                                   .arg(campo));
}

} // namespace

// Stops at the first failure, so one message is shown at a time, in the order key, name, alias,
// password. Each text is checked in the form in which AgregaUsuario uses it: the key and the
// password as typed, the name and the alias trimmed.
void RevisaUsuarioNuevo(const UsuarioNuevo &u, bool conContrasenia)
{
    const QString entrada = QStringLiteral("la pantalla de entrada acepta");
    const QString columna = QStringLiteral("caben");
    revisaTexto(QStringLiteral("La clave del usuario"), u.CveUsuario, LargoClaveUsuario, entrada);
    // The key is not trimmed anywhere, so a blank at either end is refused just like one in the
    // middle.
    if (std::any_of(u.CveUsuario.begin(), u.CveUsuario.end(), [](QChar c) { return c.isSpace(); }))
        throw usuarioRechazado(QStringLiteral("La clave del usuario \"%1\" lleva espacios en blanco; la pantalla de"
                                              " entrada no los acepta.")
                                   .arg(u.CveUsuario));
    revisaTexto(QStringLiteral("El nombre del usuario"), u.Nombre.trimmed(), LargoNombreUsuario, columna);
    // An empty alias is allowed because AgregaUsuario derives one from the name.
    if (!u.Alias.isEmpty())
        revisaTexto(QStringLiteral("El alias del usuario"), u.Alias.trimmed(), LargoAlias, columna);
    if (conContrasenia)
        revisaTexto(QStringLiteral("La contraseña"), u.Contrasenia, LargoContrasenia, entrada);
}

void AgregaUsuario(Conexion &conexion, const UsuarioNuevo &u, const QString &yaExiste)
{
    RevisaUsuarioNuevo(u);
    const QString operacion = QStringLiteral("agregar el usuario");
    const QString nombre = u.Nombre.trimmed();
    // The default alias is the first word of the trimmed name, cut to LargoAlias because that word
    // was only checked against the longer limit of the name. "Oficina Central" gives "Oficina"; a
    // first word of 20 letters keeps its first 15.
    const QString alias
        = u.Alias.trimmed().isEmpty() ? nombre.section(QLatin1Char(' '), 0, 0).left(LargoAlias) : u.Alias.trimmed();
    // Hashed before the transaction: the hash takes a moment, during which nothing need be held.
    const QString hash = Contrasenias::hash(u.Contrasenia);
    enTransaccion(conexion, [&] {
        // Catches the usual case of a taken key before the insert is attempted, with the text the
        // caller supplied.
        if (conexion.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = ?"), {u.CveUsuario}, operacion))
            throw usuarioRechazado(yaExiste);
        // Another administrator may add the same key between the check and the insert: its key refuses this one.
        try {
            conexion.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre,"
                                            " ClaveRol, Alias, Activo) VALUES (?, ?, '000', ?, ?, ?, ?, 'SI')"),
                {u.CveUsuario, u.CveArea, hash, nombre, u.ClaveRol, alias}, operacion);
        } catch (const ErrorBD &e) {
            // Only a duplicate key is translated into the caller's text, which makes the race look
            // the same as the check above.
            if (conexion.dialecto().violacion(e) == Violacion::ClaveDuplicada)
                throw usuarioRechazado(yaExiste);
            // Other failures, such as a foreign key refusing the area or the role, keep their own
            // error.
            throw;
        }
    });
}

namespace {

ErrorBD opcionesRechazadas(const QString &texto, const QString &operacion)
{
    return ErrorBD(NumeroError::DatoInvalido, texto, operacion);
}

// Returns the first column of each row in the order of the query. The statement takes no bound
// values, so nothing supplied by a user may be built into it.
QStringList columna(Conexion &conexion, const QString &sql, const QString &operacion)
{
    QStringList r;
    QSqlQuery q = conexion.consulta(sql, {}, operacion);
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// The options of the table, menu by menu as the main window shows them: one line per title with its items,
// then those of the office that no menu holds.
QString listaDeOpciones(const QStringList &existentes)
{
    QStringList lineas;
    QStringList listadas;
    // Points at the text line of the last title listed, and is null until there is one. Appending
    // to lineas can move its elements, so the pointer is taken again right after each append in
    // the loop and is not used after it.
    QString *linea = nullptr;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        const QString nombre = QString::fromLatin1(e.nombre);
        // The menu definition is only a source of order and grouping: what the table Opciones
        // lacks is not offered as valid.
        if (!existentes.contains(nombre))
            continue;
        listadas << nombre;
        if (e.tipo == MenuPrincipal::Tipo::Titulo) {
            lineas << QStringLiteral("  %1 (menú %2):").arg(nombre, MenuPrincipal::textoDe(e));
            linea = &lineas.last();
        } else if (linea) {
            *linea += QLatin1Char(' ') + nombre;
        }
    }
    // Options present in the table but unknown to MenuPrincipal are still valid to grant, so they
    // get a line of their own.
    QStringList otras;
    for (const QString &o : existentes)
        if (!listadas.contains(o))
            otras << o;
    if (!otras.isEmpty())
        lineas << QStringLiteral("  otras: ") + otras.join(QLatin1Char(' '));
    return lineas.join(QLatin1Char('\n'));
}

// The role and the options given, checked against the tables; duplicates dropped.
QStringList revisaRolYOpciones(
    Conexion &conexion, const QString &claveRol, const QStringList &opciones, const QString &operacion)
{
    // The role is checked first, so with a wrong role and wrong options the message is about the
    // role and lists the existing ones.
    if (!conexion.existe(QStringLiteral("SELECT 1 FROM Roles WHERE ClaveRol = ?"), {claveRol}, operacion))
        throw opcionesRechazadas(
            QStringLiteral("El rol \"%1\" no existe. Los roles son: %2.")
                .arg(claveRol,
                    columna(conexion, QStringLiteral("SELECT ClaveRol FROM Roles ORDER BY ClaveRol"), operacion)
                        .join(QStringLiteral(", "))),
            operacion);
    const QStringList existentes
        = columna(conexion, QStringLiteral("SELECT Menu FROM Opciones ORDER BY Menu"), operacion);
    QStringList pedidas;
    QStringList desconocidas;
    // Unknown options are collected instead of refused one by one, so a single message names them
    // all. With only A in the table, the request A, X, A, Y leaves pedidas with one A and
    // desconocidas with "X" and "Y". Names are compared exactly, letter case included.
    for (const QString &o : opciones) {
        if (!existentes.contains(o))
            desconocidas << QStringLiteral("\"%1\"").arg(o);
        else if (!pedidas.contains(o))
            pedidas << o;
    }
    if (!desconocidas.isEmpty())
        throw opcionesRechazadas((desconocidas.size() == 1 ? QStringLiteral("La opción %1 no existe.")
                                                           : QStringLiteral("Las opciones %1 no existen."))
                                     .arg(desconocidas.join(QStringLiteral(", ")))
                + QStringLiteral(" Las opciones del menú son:\n") + listaDeOpciones(existentes),
            operacion);
    // Unknown options have already thrown, so this is reached only when the caller gave an empty
    // list.
    if (pedidas.isEmpty())
        throw opcionesRechazadas(QStringLiteral("Falta al menos una opción del menú."), operacion);
    return pedidas;
}

} // namespace

CambioDeOpciones OtorgaOpciones(Conexion &conexion, const QString &claveRol, const QStringList &opciones)
{
    const QString operacion = QStringLiteral("otorgar opciones al rol");
    return enTransaccion(conexion, [&] {
        const QStringList pedidas = revisaRolYOpciones(conexion, claveRol, opciones, operacion);
        // A row that already exists is skipped and counts as zero affected rows, which is how the
        // loops below tell a new grant from an existing one without reading first.
        const QString insercion = QStringLiteral(
            "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES (?, ?) ON CONFLICT (ClaveRol, Menu) DO NOTHING");
        CambioDeOpciones r;
        for (const QString &o : pedidas) {
            const bool nueva = conexion.ejecuta(insercion, {claveRol, o}, operacion) > 0;
            (nueva ? r.cambiadas : r.sinCambio) << o;
        }
        // A second pass, after all requested options are in, adds the missing titles. A title that
        // was itself requested is skipped, as it already appears in cambiadas or sinCambio; two
        // items under one new title list it once.
        for (const QString &o : pedidas) {
            const QString titulo = MenuPrincipal::tituloDe(o);
            if (titulo.isEmpty() || pedidas.contains(titulo) || r.titulos.contains(titulo))
                continue;
            // Checked before the insert so that the refusal can name the item that needs the
            // title. The throw also undoes the options granted in the first pass.
            if (!conexion.existe(QStringLiteral("SELECT 1 FROM Opciones WHERE Menu = ?"), {titulo}, operacion))
                throw opcionesRechazadas(
                    QStringLiteral("La opción %1, el título del menú de %2, no existe; \"velta-admin init\" la agrega.")
                        .arg(titulo, o),
                    operacion);
            // A title the role already had affects no row and is not reported.
            if (conexion.ejecuta(insercion, {claveRol, titulo}, operacion) > 0)
                r.titulos << titulo;
        }
        return r;
    });
}

// Removes exactly the options named. Unlike OtorgaOpciones it does not follow the menu structure:
// taking away a title leaves the grants of its items, and taking away the items leaves the title.
CambioDeOpciones RetiraOpciones(Conexion &conexion, const QString &claveRol, const QStringList &opciones)
{
    const QString operacion = QStringLiteral("retirar opciones al rol");
    return enTransaccion(conexion, [&] {
        CambioDeOpciones r;
        for (const QString &o : revisaRolYOpciones(conexion, claveRol, opciones, operacion)) {
            // A delete that finds no row is no error; the option is reported in sinCambio.
            const bool tenia
                = conexion.ejecuta(QStringLiteral("DELETE FROM Rol_Opcion WHERE ClaveRol = ? AND Menu = ?"),
                      {claveRol, o}, operacion)
                > 0;
            (tenia ? r.cambiadas : r.sinCambio) << o;
        }
        return r;
    });
}
