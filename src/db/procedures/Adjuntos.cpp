#include "db/procedures/Adjuntos.h"

#include "db/CarpetaAbierta.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

QList<ArchivoAdjunto> TKMSArchivosAdjuntos(Conexion &conexion, const ClaveAsunto &clave)
{
    QList<ArchivoAdjunto> archivos;
    for (const QStringList &r : LeeColumnas(conexion,
             QStringLiteral("SELECT NombreArchivo, RutaArchivo FROM ArchivosAdjuntos"
                            " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? ORDER BY FechaAdjunto, NombreArchivo"),
             {clave.Folio, clave.Anio, clave.CveAreaEnt}, 2))
        // A row without a stored name keeps the file under the name the user gave it.
        archivos.append({r.at(0), r.at(1).isEmpty() ? r.at(0) : r.at(1)});
    return archivos;
}

// Only the stored name's last part counts: a name read from the table never leads out of the matter's folder.
QString RutaDeAdjunto(const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo)
{
    return QDir(carpetaAdjuntos)
        .filePath(clave.Anio + QLatin1Char('/') + clave.CveAreaEnt + QLatin1Char('/') + clave.Folio + QLatin1Char('/')
            + QFileInfo(RutaArchivo).fileName());
}

void TKMIAdjuntarArchivos(Conexion &c, const ClaveAsunto &clave, const QString &NombreArchivo,
    const QString &RutaArchivo, const QString &CveUsuario)
{
    const QString operacion = QStringLiteral("TKMIAdjuntarArchivos");
    enTransaccion(c, [&] {
        // A name already attached leaves its row alone and is reported as such; concurrent attaches of the same
        // name meet here too.
        const int filas = c.ejecuta(
            QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo, RutaArchivo,"
                           " CveUsuario, FechaAdjunto) VALUES (?, ?, ?, ?, ?, ?, %1)"
                           " ON CONFLICT (Folio, Anio, CveAreaEnt, NombreArchivo) DO NOTHING")
                .arg(c.dialecto().ahoraEnSentencia()),
            {clave.Folio, clave.Anio, clave.CveAreaEnt, NombreArchivo, RutaArchivo, CveUsuario}, operacion);
        if (filas == 0)
            throw ErrorBD(NumeroError::ArchivoYaAdjuntado, NombreArchivo, operacion);
    });
}

namespace {

ErrorBD errorDeArchivo(const QString &texto, const QString &operacion = QStringLiteral("adjuntar los archivos"))
{
    return ErrorBD(NumeroError::Archivo, texto, operacion);
}

// "foto.jpg", then "foto (2).jpg", "foto (3).jpg", ...
QString variante(const QString &nombre, int n)
{
    if (n == 1)
        return nombre;
    const QFileInfo info(nombre);
    const QString sufijo = info.suffix();
    const QString base = sufijo.isEmpty() ? nombre : nombre.left(nombre.size() - sufijo.size() - 1);
    return QStringLiteral("%1 (%2)").arg(base, QString::number(n))
        + (sufijo.isEmpty() ? QString() : QLatin1Char('.') + sufijo);
}

// The temporaries of an attach under way: ".adjunto-" and eight hex digits, in the matter's folder; once the
// attach has chosen the name the copy is to take, that name follows a "-" (".adjunto-0123abcd-acta.pdf").
const QRegularExpression &nombreDeTemporal()
{
    static const QRegularExpression patron(QStringLiteral("^\\.adjunto-[0-9a-f]{8}(?:-(.+))?$"));
    return patron;
}

// The attachments folder as the administrator set it up. Every folder the program makes under it takes its group
// and its mode (on an office's shared folder 2770: the group reads, writes and searches, and what is made inside
// keeps the group), and every file it stores takes its group and the rights to read and write of each class of
// users that may read the folder; both set on each folder and file, whatever the workstation's umask. Nothing
// under it is reached through a symbolic link: each folder is opened relative to the one that holds it.
struct Raiz {
    CarpetaAbierta carpeta;
    gid_t grupo = 0;
    mode_t modoCarpetas = 0700;
    mode_t modoArchivos = 0600;
};

QString nombreDelGrupo(gid_t grupo)
{
    const group *g = ::getgrgid(grupo);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(grupo);
}

QString nombreDelUsuario()
{
    const passwd *p = ::getpwuid(::geteuid());
    return p ? QString::fromLocal8Bit(p->pw_name) : QString::number(::geteuid());
}

// A folder the workstation's user may not make, open or write in, or give the attachments folder's group and
// mode: the folder, why, and what the administrator runs so that every clerk of the group can use it.
ErrorBD sinPermiso(const Raiz &r, const QString &carpeta, int error, const char *que = "escribir en")
{
    const QString ruta = CarpetaAbierta::paraLaConsola(carpeta);
    const QString grupo = nombreDelGrupo(r.grupo);
    return errorDeArchivo(
        QStringLiteral("No se puede %7 la carpeta %1: %2. Ejecute como administrador: chgrp %3 %4 && chmod %5 %4 (y,"
                       " si %6 no es del grupo %3: usermod -a -G %3 %6).")
            .arg(carpeta, QString::fromLocal8Bit(std::strerror(error)), grupo, ruta, QString::number(r.modoCarpetas, 8),
                nombreDelUsuario(), QString::fromLatin1(que)));
}

// What stands at a folder's place under the attachments folder and is not a folder: never followed nor used.
ErrorBD noEsCarpeta(const QString &ruta, CarpetaAbierta::Estado estado, const QString &operacion)
{
    if (estado == CarpetaAbierta::Estado::Enlace)
        return errorDeArchivo(
            QStringLiteral("%1 es un enlace simbólico, no una carpeta: los archivos adjuntos no se guardan ni se leen a"
                           " través de enlaces. Quítelo como administrador (rm %2) y, si llevaba a archivos del asunto,"
                           " póngalos en una carpeta de ese nombre.")
                .arg(ruta, CarpetaAbierta::paraLaConsola(ruta)),
            operacion);
    return errorDeArchivo(QStringLiteral("%1 no es una carpeta: los archivos adjuntos no se guardan ahí. Cámbielo de"
                                         " nombre como administrador (mv %2 %3) para que el programa haga la carpeta.")
                              .arg(ruta, CarpetaAbierta::paraLaConsola(ruta),
                                  CarpetaAbierta::paraLaConsola(ruta + QStringLiteral(".anterior"))),
        operacion);
}

// Opens the attachments folder (made first, with `crea`, when it is not there); an invalid Raiz when it is not there.
Raiz abreRaiz(const QString &ruta, bool crea)
{
    if (crea && !QDir().mkpath(ruta))
        throw errorDeArchivo(QStringLiteral("No se puede crear la carpeta de archivos adjuntos %1").arg(ruta));
    Raiz r;
    r.carpeta = CarpetaAbierta::abre(ruta);
    const std::optional<struct stat> datos = r.carpeta.valida() ? r.carpeta.datos() : std::nullopt;
    if (!datos) {
        if (crea)
            throw errorDeArchivo(QStringLiteral("No se puede abrir la carpeta de archivos adjuntos %1: %2")
                                     .arg(ruta, QString::fromLocal8Bit(std::strerror(errno))));
        r.carpeta = {};
        return r;
    }
    r.grupo = datos->st_gid;
    // The owner always keeps its own rights; a sticky bit (each clerk removing only their own files) is not
    // passed on: an attach settles what another clerk's interrupted attach left.
    r.modoCarpetas = (datos->st_mode & 02777) | S_IRWXU;
    r.modoArchivos = (datos->st_mode & 0666) | S_IRUSR | S_IWUSR;
    return r;
}

// Gives a folder the workstation's user owns the attachments folder's group and mode; another clerk's folder stays
// as it is. Throws when they cannot be given.
void ajustaCarpeta(const Raiz &r, const CarpetaAbierta &carpeta)
{
    const std::optional<struct stat> datos = carpeta.datos();
    if (!datos || datos->st_uid != ::geteuid())
        return;
    if ((datos->st_gid != r.grupo && ::fchown(carpeta.fd(), static_cast<uid_t>(-1), r.grupo) != 0)
        || ((datos->st_mode & 07777) != r.modoCarpetas && ::fchmod(carpeta.fd(), r.modoCarpetas) != 0))
        throw sinPermiso(r, carpeta.ruta(), errno);
}

// Gives a file just made the attachments folder's group and the file mode; false (errno set) when it cannot.
bool ajustaArchivo(const Raiz &r, int fd)
{
    struct stat datos { };
    if (::fstat(fd, &datos) != 0)
        return false;
    if (datos.st_gid != r.grupo && ::fchown(fd, static_cast<uid_t>(-1), r.grupo) != 0)
        return false;
    return ::fchmod(fd, r.modoArchivos) == 0;
}

// Opens the folder of that name in `padre`, never through a link; with `crea`, makes it when it is not there and
// gives it the attachments folder's group and mode. Throws when a folder cannot be made or adjusted.
CarpetaAbierta::Estado abreCarpeta(
    const Raiz &r, const CarpetaAbierta &padre, const QString &nombre, bool crea, CarpetaAbierta &carpeta)
{
    for (int intento = 0;; ++intento) {
        const CarpetaAbierta::Estado estado = padre.abreDentro(nombre, carpeta);
        if (estado != CarpetaAbierta::Estado::NoExiste || !crea || intento == 10) {
            if (estado == CarpetaAbierta::Estado::Abierta && crea)
                ajustaCarpeta(r, carpeta);
            return estado;
        }
        // Made for its owner alone until it has its group and mode; one another attach made meanwhile is opened.
        if (::mkdirat(padre.fd(), QFile::encodeName(nombre).constData(), S_IRWXU) != 0 && errno != EEXIST)
            throw sinPermiso(r, padre.ruta(), errno);
    }
}

// The matter's folder, <Anio>/<CveAreaEnt>/<Folio> under the attachments folder, opened (with `crea`, made) one
// folder at a time. Its state is that of the first folder that could not be opened, whose path `donde` then holds.
CarpetaAbierta::Estado abreCarpetaDelAsunto(
    const Raiz &r, const ClaveAsunto &clave, bool crea, CarpetaAbierta &carpeta, QString &donde)
{
    CarpetaAbierta padre = r.carpeta;
    for (const QString &nombre : {clave.Anio, clave.CveAreaEnt, clave.Folio}) {
        CarpetaAbierta hija;
        const CarpetaAbierta::Estado estado = abreCarpeta(r, padre, nombre, crea, hija);
        if (estado != CarpetaAbierta::Estado::Abierta) {
            const int error = errno;
            donde = padre.rutaDe(nombre);
            errno = error;
            return estado;
        }
        padre = hija;
    }
    carpeta = padre;
    return CarpetaAbierta::Estado::Abierta;
}

// Throws the refusal of a folder that could not be opened (a link, not a folder, or refused to the user).
[[noreturn]] void rechazaCarpeta(
    const Raiz &r, const QString &donde, CarpetaAbierta::Estado estado, int error, const QString &operacion)
{
    if (estado == CarpetaAbierta::Estado::Enlace || estado == CarpetaAbierta::Estado::NoEsCarpeta)
        throw noEsCarpeta(donde, estado, operacion);
    if (error == EACCES || error == EPERM)
        throw sinPermiso(r, donde, error, "abrir");
    throw errorDeArchivo(
        QStringLiteral("No se puede abrir la carpeta %1: %2").arg(donde, QString::fromLocal8Bit(std::strerror(error))),
        operacion);
}

// The folder of the notes of attaches under way, at the attachments folder's root; hidden, like the copies.
const QString &nombreDeNotas()
{
    static const QString nombre = QStringLiteral(".adjuntos-en-curso");
    return nombre;
}

// The notes' folder, made when it is not there. Anything else that bears its name (a file, a link) is never used:
// it is set aside under a name of its own (".adjuntos-en-curso.apartado-" and eight hex digits, for whoever
// wants to look), untouched, and a new folder is made in its place.
CarpetaAbierta carpetaDeNotas(const Raiz &r)
{
    for (int intento = 0;; ++intento) {
        CarpetaAbierta notas;
        const CarpetaAbierta::Estado estado = abreCarpeta(r, r.carpeta, nombreDeNotas(), true, notas);
        const int error = errno;
        if (estado == CarpetaAbierta::Estado::Abierta)
            return notas;
        const QString ruta = r.carpeta.rutaDe(nombreDeNotas());
        if (estado != CarpetaAbierta::Estado::Enlace && estado != CarpetaAbierta::Estado::NoEsCarpeta)
            rechazaCarpeta(r, ruta, estado, error, QStringLiteral("adjuntar los archivos"));
        const QString apartado = nombreDeNotas()
            + QStringLiteral(".apartado-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (intento == 3 || !r.carpeta.renombra(nombreDeNotas(), apartado))
            throw noEsCarpeta(ruta, estado, QStringLiteral("adjuntar los archivos"));
    }
}

// A copy's note, given the copy's path under the attachments folder: that path as one file name.
QString notaDe(const QString &relativa)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(relativa));
}

QString relativaDe(const ClaveAsunto &clave, const QString &nombre)
{
    return clave.Anio + QLatin1Char('/') + clave.CveAreaEnt + QLatin1Char('/') + clave.Folio + QLatin1Char('/')
        + nombre;
}

// Whether the open file still bears the name in the folder.
bool esElMismo(int fd, const CarpetaAbierta &carpeta, const QString &nombre)
{
    struct stat propio { };
    const std::optional<struct stat> enCarpeta = carpeta.datosDe(nombre);
    return ::fstat(fd, &propio) == 0 && enCarpeta && propio.st_ino == enCarpeta->st_ino
        && propio.st_dev == enCarpeta->st_dev;
}

// A temporary copy, locked (flock) from its creation until its attach ends: a lock nobody holds is the mark of a
// copy whose attach was interrupted, which later attaches resolve (barreTemporales). The lock stays with the file
// when it is renamed. Each copy is also noted in the folder of attaches under way at the attachments folder's root
// (the note made before the copy, removed once the copy took its name or was removed), so that an attach to any
// matter finds what a killed attach left in another matter's folder without walking every folder.
class CopiaTemporal {
public:
    CopiaTemporal(const Raiz &raiz, const CarpetaAbierta &carpeta, const CarpetaAbierta &notas)
        : m_raiz(raiz)
        , m_carpeta(carpeta)
        , m_notas(notas)
    {
    }
    CopiaTemporal(const CopiaTemporal &) = delete;
    CopiaTemporal &operator=(const CopiaTemporal &) = delete;
    ~CopiaTemporal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // A copy left unresolved (its attach's outcome unknown) keeps its note for a later attach.
        if (m_resuelta && !m_nota.isEmpty())
            m_notas.quita(m_nota);
    }

    // Notes the copy, then creates a new file of that name in the matter's folder, with the attachments folder's
    // group and file mode, and locks it; false (errno set, and the folder that refused in rechazada()) when the
    // name is taken or the file cannot be made.
    bool crea(const QString &nombre, const QString &nota)
    {
        const int fdNota = m_notas.creaArchivo(nota, S_IRUSR | S_IWUSR);
        if (fdNota < 0 || !ajustaArchivo(m_raiz, fdNota)) {
            const int error = errno;
            if (fdNota >= 0) {
                ::close(fdNota);
                m_notas.quita(nota);
            }
            m_rechazada = m_notas.ruta();
            errno = error;
            return false;
        }
        ::close(fdNota);
        m_fd = m_carpeta.creaArchivo(nombre, S_IRUSR | S_IWUSR);
        if (m_fd < 0 || !ajustaArchivo(m_raiz, m_fd)) {
            const int error = errno;
            if (m_fd >= 0) {
                ::close(std::exchange(m_fd, -1));
                m_carpeta.quita(nombre);
            }
            m_notas.quita(nota);
            m_rechazada = m_carpeta.ruta();
            errno = error;
            return false;
        }
        m_nombre = nombre;
        m_nota = nota;
        // Another attach's sweep may have taken the new file for a dead one between its creation and the lock:
        // the lock counts only on the file that still bears the name.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && esElMismo(m_fd, m_carpeta, nombre))
            return true;
        ::close(std::exchange(m_fd, -1));
        m_notas.quita(std::exchange(m_nota, QString()));
        m_rechazada = m_carpeta.ruta();
        errno = EEXIST;
        return false;
    }
    // Gives the copy a new name in its folder (its lock goes with it); false when it cannot.
    bool renombra(const QString &nombre)
    {
        if (!m_carpeta.renombra(m_nombre, nombre))
            return false;
        m_nombre = nombre;
        return true;
    }
    // Gives the copy the name its committed row gives it: nothing is left to resolve.
    bool coloca(const QString &nombre)
    {
        m_resuelta = renombra(nombre);
        return m_resuelta;
    }
    // Removes the copy of an attach that stored nothing.
    void quita()
    {
        if (!m_nombre.isEmpty())
            m_carpeta.quita(m_nombre);
        m_resuelta = true;
    }
    int fd() const { return m_fd; }
    const QString &nombre() const { return m_nombre; }
    const QString &rechazada() const { return m_rechazada; }

private:
    const Raiz &m_raiz;
    CarpetaAbierta m_carpeta;
    CarpetaAbierta m_notas;
    int m_fd = -1;
    QString m_nombre;
    QString m_nota;
    QString m_rechazada;
    bool m_resuelta = false;
};

// How old a temporary copy whose lock nobody holds must be before an attach removes it, as the time since its last
// byte was written. After that byte an attach only waits on the database (each save gives up within a minute, and
// a commit left unanswered is settled by one more) before its copies take their names or go; a day is far beyond
// that, and also beyond a source on a network share that stalls mid-copy and the clock difference between a
// workstation and the file server that stamps the copy, where the lock alone (not seen across every kind of
// shared folder) cannot be trusted.
constexpr std::chrono::hours EdadDeAbandono{24};

// Whether the name in the folder is a regular file (never a link) written to longer ago than EdadDeAbandono.
bool esAbandonado(const CarpetaAbierta &carpeta, const QString &nombre)
{
    const std::optional<struct stat> datos = carpeta.datosDe(nombre);
    return datos && S_ISREG(datos->st_mode)
        && ::time(nullptr) - datos->st_mtime > std::chrono::duration_cast<std::chrono::seconds>(EdadDeAbandono).count();
}

// The stored names of the matter's rows.
QSet<QString> nombresConFila(const QList<ArchivoAdjunto> &filas)
{
    QSet<QString> nombrados;
    for (const ArchivoAdjunto &a : filas)
        nombrados << a.RutaArchivo;
    return nombrados;
}

// Runs `accion` on the folder's regular file of that name with its lock taken (the file still bearing that name),
// and tells whether it could: false when a live attach holds the lock, or the file is gone or not a regular file.
template <typename F> bool conElCandado(const CarpetaAbierta &carpeta, const QString &nombre, F &&accion)
{
    const int fd = carpeta.abreArchivo(nombre);
    if (fd < 0)
        return false;
    const bool tomado = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && esElMismo(fd, carpeta, nombre);
    if (tomado)
        accion();
    ::close(fd);
    return tomado;
}

// Resolves the temporaries that interrupted attaches (killed, or whose commit was lost) left in a matter's folder,
// given the matter's rows: those whose lock nobody holds. A copy whose row was committed takes the name the row
// gives it, at once; any other is removed once it is older than any attach could take (EdadDeAbandono). With
// `bajoElCandado` (the matter's row locked by the caller's transaction) a copy marked with a name no row gives is
// removed at once: the attach that marked it held that row, so its transaction has ended without storing it.
// A file that a row names is never touched, whatever its name; nor is a marked copy whose row's file is there
// (a file another program put in its place: the copy keeps what the row stored).
void barreTemporales(const CarpetaAbierta &carpeta, const QList<ArchivoAdjunto> &conFila, bool bajoElCandado = false)
{
    const QSet<QString> nombrados = nombresConFila(conFila);
    for (const QString &nombre : carpeta.nombres()) {
        const QRegularExpressionMatch m = nombreDeTemporal().match(nombre);
        const std::optional<struct stat> datos = carpeta.datosDe(nombre);
        if (!m.hasMatch() || nombrados.contains(nombre) || !datos || !S_ISREG(datos->st_mode))
            continue;
        const QString destino = m.captured(1);
        if (!destino.isEmpty() && nombrados.contains(destino)) {
            if (!carpeta.existe(destino))
                conElCandado(carpeta, nombre, [&] { carpeta.renombra(nombre, destino); });
            continue;
        }
        if (bajoElCandado && !destino.isEmpty())
            carpeta.quita(nombre);
        else if (esAbandonado(carpeta, nombre))
            conElCandado(carpeta, nombre, [&] { carpeta.quita(nombre); });
    }
}

// The matter whose folder holds the file, from its path under the attachments folder (<Anio>/<CveAreaEnt>/<Folio>/
// <name>); nothing for a path of another form.
std::optional<ClaveAsunto> asuntoDeLaRuta(const QString &relativa)
{
    const QStringList partes = relativa.split(QLatin1Char('/'));
    if (partes.size() != 4 || partes.contains(QString()) || partes.contains(QStringLiteral(".."))
        || partes.contains(QStringLiteral(".")))
        return std::nullopt;
    return ClaveAsunto{partes.at(2), partes.at(0), partes.at(1)};
}

// Resolves what killed attaches left in other matters' folders, through the notes older than EdadDeAbandono (a
// younger one may be an attach under way): each noted folder is swept with its matter's rows, and a note goes once
// nothing of its copy is left unresolved, or its folder is gone. Only names of the form a note takes are looked at
// or removed; a noted folder reached only through a link, or that is not a folder, is left alone with its note.
// Throws ErrorBD when the rows cannot be read.
void barreNotas(Conexion &c, const Raiz &raiz, const CarpetaAbierta &notas)
{
    for (const QString &nota : notas.nombres()) {
        if (!esAbandonado(notas, nota))
            continue;
        const QString relativa = QUrl::fromPercentEncoding(nota.toLatin1());
        const std::optional<ClaveAsunto> clave = asuntoDeLaRuta(relativa);
        const QString copia = QFileInfo(relativa).fileName();
        if (!clave || !nombreDeTemporal().match(copia).hasMatch() || notaDe(relativa) != nota)
            continue;
        CarpetaAbierta carpeta;
        QString donde;
        const CarpetaAbierta::Estado estado = abreCarpetaDelAsunto(raiz, *clave, false, carpeta, donde);
        if (estado == CarpetaAbierta::Estado::NoExiste) {
            notas.quita(nota);
            continue;
        }
        if (estado != CarpetaAbierta::Estado::Abierta)
            continue;
        const QList<ArchivoAdjunto> filas = TKMSArchivosAdjuntos(c, *clave);
        barreTemporales(carpeta, filas);
        // The copy under its first name or marked with the name it was to take.
        const QSet<QString> nombrados = nombresConFila(filas);
        bool queda = false;
        for (const QString &nombre : carpeta.nombres())
            queda = queda
                || ((nombre == copia || nombre.startsWith(copia + QLatin1Char('-')))
                    && nombreDeTemporal().match(nombre).hasMatch() && !nombrados.contains(nombre));
        if (!queda)
            notas.quita(nota);
    }
}

// Copies the file of the source folder to a new temporary file of the matter's folder, locked until the copy is
// dropped. Only a regular file is read, never through a link: a named pipe, a device or a folder that another user
// put in a picture's place in a shared folder is refused, naming it, instead of keeping the attach waiting; a link
// would make the clerk store, for the whole group to read, a file that only the clerk may read.
std::unique_ptr<CopiaTemporal> copiaTemporal(const CarpetaAbierta &fuente, const QString &origen, const Raiz &raiz,
    const ClaveAsunto &clave, const CarpetaAbierta &carpeta, const CarpetaAbierta &notas)
{
    int fdEntrada = -1;
    const CarpetaAbierta::Clase clase = fuente.abreParaLeer(QFileInfo(origen).fileName(), fdEntrada);
    if (clase != CarpetaAbierta::Clase::Archivo) {
        const QString rechazo = CarpetaAbierta::rechazo(origen, clase);
        throw errorDeArchivo(!rechazo.isEmpty() ? rechazo
                                                : QStringLiteral("No se puede leer el archivo %1: %2")
                                                      .arg(origen, QString::fromLocal8Bit(std::strerror(errno))));
    }
    QFile entrada;
    entrada.open(fdEntrada, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    auto copia = std::make_unique<CopiaTemporal>(raiz, carpeta, notas);
    // A name taken meanwhile is skipped.
    for (int intento = 0;; ++intento) {
        const QString nombre
            = QStringLiteral(".adjunto-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (copia->crea(nombre, notaDe(relativaDe(clave, nombre))))
            break;
        if (errno != EEXIST || intento == 100)
            throw sinPermiso(raiz, copia->rechazada(), errno);
    }
    QFile salida;
    bool bien = salida.open(copia->fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    while (bien && !entrada.atEnd()) {
        const QByteArray bloque = entrada.read(1 << 20);
        bien = !(bloque.isEmpty() && entrada.error() != QFileDevice::NoError) && salida.write(bloque) == bloque.size();
    }
    bien = bien && entrada.error() == QFileDevice::NoError && salida.flush();
    QString falla = entrada.error() != QFileDevice::NoError ? entrada.errorString() : salida.errorString();
    // A shared folder may refuse the bytes only when they reach it.
    if (bien && ::fsync(copia->fd()) != 0) {
        bien = false;
        falla = QString::fromLocal8Bit(std::strerror(errno));
    }
    salida.close();
    if (!bien) {
        copia->quita();
        throw errorDeArchivo(QStringLiteral("No se puede copiar el archivo %1: %2").arg(origen, falla));
    }
    return copia;
}

// The name a file is stored and listed under: without control characters, and without the marks that turn
// the direction of text, which nobody types in a file name and which make "fotogpj.exe" look like "fotoexe.jpg".
QString nombreParaGuardar(const QString &nombre)
{
    QString limpio;
    limpio.reserve(nombre.size());
    for (const QChar c : nombre) {
        const char16_t u = c.unicode();
        const bool direccion
            = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!direccion && c.category() != QChar::Other_Control)
            limpio.append(c);
    }
    if (limpio.trimmed().isEmpty())
        throw errorDeArchivo(QStringLiteral("El nombre del archivo %1 no se puede guardar.").arg(nombre));
    return limpio;
}

// The first variant of the name that neither a file of the folder nor a row of the matter takes.
QString nombreLibre(const CarpetaAbierta &carpeta, const QString &nombre, const QSet<QString> &tomados)
{
    for (int n = 1; n < 10000; ++n) {
        const QString candidato = variante(nombre, n);
        if (!tomados.contains(candidato) && !carpeta.existe(candidato))
            return candidato;
    }
    throw errorDeArchivo(
        QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(nombre, carpeta.ruta()));
}

// One file of an attach: its copy, the name the user knows and the name it is stored under.
struct Colocacion {
    std::unique_ptr<CopiaTemporal> copia;
    QString nombre;
    QString guardado;
};

// Gives each committed copy its name; never replaces a file (a name another program took meanwhile is
// reported: its row stays, and the copy under its temporary name, for whoever looks).
void colocaCopias(const CarpetaAbierta &carpeta, std::vector<Colocacion> &archivos)
{
    for (Colocacion &a : archivos)
        if (!a.copia->coloca(a.guardado))
            throw errorDeArchivo(
                QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(a.guardado, carpeta.ruta()));
}

void quitaCopias(const std::vector<Colocacion> &archivos)
{
    for (const Colocacion &a : archivos)
        a.copia->quita();
}

// Locks the matter's row until the transaction ends: attaches of one matter choose their names one at a time.
void bloqueaAsunto(Conexion &c, const ClaveAsunto &clave, const QString &operacion)
{
    if (!c.existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                + c.dialecto().paraActualizar(),
            {clave.Folio, clave.Anio, clave.CveAreaEnt}, operacion))
        throw ErrorBD::asuntoInexistente(clave, operacion);
}

// Whether an attach whose commit went unanswered stored its rows: asked once that attach's transaction can no
// longer commit (it held the matter's row, which this takes in turn). Writes nothing; throws ErrorBD when the
// server cannot be asked.
bool seGuardaron(Conexion &c, const ClaveAsunto &clave, const std::vector<Colocacion> &archivos)
{
    const QString operacion = QStringLiteral("adjuntar los archivos");
    Transaccion t(c); // rolled back: only read
    bloqueaAsunto(c, clave, operacion);
    for (const Colocacion &a : archivos)
        if (!c.existe(QStringLiteral("SELECT 1 FROM ArchivosAdjuntos WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"
                                     " AND NombreArchivo = ? AND RutaArchivo = ?"),
                {clave.Folio, clave.Anio, clave.CveAreaEnt, a.nombre, a.guardado}, operacion))
            return false;
    return true;
}

} // namespace

void AdjuntaArchivos(Conexion &c, const QString &carpetaAdjuntos, const ClaveAsunto &clave,
    const QString &carpetaOrigen, const QStringList &nombres, const QString &CveUsuario)
{
    if (clave.Folio.isEmpty() || clave.Anio.isEmpty() || clave.CveAreaEnt.isEmpty())
        throw ErrorBD(NumeroError::DatoInvalido, QStringLiteral("No se indicó el asunto."),
            QStringLiteral("adjuntar los archivos"));
    if (carpetaAdjuntos.isEmpty())
        throw errorDeArchivo(QStringLiteral("No está configurada la carpeta de archivos adjuntos."));
    // The matter's folder is made only for a matter on file.
    if (!c.existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            {clave.Folio, clave.Anio, clave.CveAreaEnt}, QStringLiteral("adjuntar los archivos")))
        throw ErrorBD::asuntoInexistente(clave, QStringLiteral("adjuntar los archivos"));
    const Raiz raiz = abreRaiz(carpetaAdjuntos, true);
    CarpetaAbierta destino;
    QString donde;
    const CarpetaAbierta::Estado estado = abreCarpetaDelAsunto(raiz, clave, true, destino, donde);
    if (estado != CarpetaAbierta::Estado::Abierta)
        rechazaCarpeta(raiz, donde, estado, errno, QStringLiteral("adjuntar los archivos"));
    const CarpetaAbierta notas = carpetaDeNotas(raiz);
    barreTemporales(destino, TKMSArchivosAdjuntos(c, clave));
    barreNotas(c, raiz, notas);

    const CarpetaAbierta fuente = CarpetaAbierta::abre(carpetaOrigen);
    if (!fuente.valida() && !nombres.isEmpty())
        throw errorDeArchivo(QStringLiteral("No se puede leer el archivo %1: %2")
                                 .arg(QDir(carpetaOrigen).filePath(QFileInfo(nombres.first()).fileName()),
                                     QString::fromLocal8Bit(std::strerror(errno))));
    std::vector<Colocacion> archivos;
    for (const QString &nombre : nombres) {
        try {
            archivos.push_back({copiaTemporal(fuente, QDir(carpetaOrigen).filePath(QFileInfo(nombre).fileName()), raiz,
                                    clave, destino, notas),
                nombreParaGuardar(QFileInfo(nombre).fileName()), {}});
        } catch (const ErrorBD &) {
            quitaCopias(archivos);
            throw;
        }
    }
    try {
        Transaccion t(c);
        const QString operacion = QStringLiteral("adjuntar los archivos");
        bloqueaAsunto(c, clave, operacion);
        const QList<ArchivoAdjunto> filas = TKMSArchivosAdjuntos(c, clave);
        // With the matter's row held, a copy another attach marked is settled for certain: no name is left to a
        // copy whose attach stored nothing.
        barreTemporales(destino, filas, true);
        QSet<QString> tomados = nombresConFila(filas);
        for (Colocacion &a : archivos) {
            a.guardado = nombreLibre(destino, a.nombre, tomados);
            tomados << a.guardado;
            // The copy says which name it is to take: an attach interrupted from here on leaves what its row,
            // if committed, needs.
            const QString marcada = a.copia->nombre() + QLatin1Char('-') + a.guardado;
            if (!a.copia->renombra(marcada))
                throw errorDeArchivo(
                    QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(a.nombre, destino.ruta()));
            TKMIAdjuntarArchivos(c, clave, a.nombre, a.guardado, CveUsuario);
        }
        t.confirma();
    } catch (const ErrorBD &e) {
        if (e.numero() != NumeroError::ResultadoIncierto) {
            quitaCopias(archivos);
            throw;
        }
        // The commit went unanswered: its outcome is found out before anything is said. While the server cannot
        // answer, the copies stay for the next attach to the folder to resolve.
        bool guardados = false;
        try {
            guardados = seGuardaron(c, clave, archivos);
        } catch (const ErrorBD &) {
            throw e;
        }
        if (!guardados) {
            quitaCopias(archivos);
            throw ErrorBD(NumeroError::ConexionPerdida,
                QStringLiteral("Se perdió la conexión con el servidor de la base de datos mientras se confirmaba la"
                               " operación; los archivos no se adjuntaron."),
                e.operacion());
        }
    }
    colocaCopias(destino, archivos);
}

AdjuntoLocalizado LocalizaAdjunto(
    Conexion &c, const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo)
{
    const QString operacion = QStringLiteral("consultar los archivos");
    const QString ruta = RutaDeAdjunto(carpetaAdjuntos, clave, RutaArchivo);
    const QString nombre = QFileInfo(ruta).fileName();
    // Reached one folder at a time, never through a link: a file is shown only from inside the attachments folder.
    const Raiz raiz = abreRaiz(carpetaAdjuntos, false);
    CarpetaAbierta carpeta;
    QString donde;
    const CarpetaAbierta::Estado estado = raiz.carpeta.valida()
        ? abreCarpetaDelAsunto(raiz, clave, false, carpeta, donde)
        : CarpetaAbierta::Estado::NoExiste;
    if (estado == CarpetaAbierta::Estado::NoExiste)
        return {ruta, nullptr};
    if (estado != CarpetaAbierta::Estado::Abierta)
        rechazaCarpeta(raiz, donde, estado, errno, operacion);
    // The name in the matter's folder, opened; thrown when it is there and no file can be read from it.
    const auto abre = [&](const QString &enCarpeta, std::optional<AdjuntoLocalizado> &hallado) {
        const QString rutaDelArchivo = enCarpeta == nombre ? ruta : carpeta.rutaDe(enCarpeta);
        int fd = -1;
        const CarpetaAbierta::Clase clase = carpeta.abreParaLeer(enCarpeta, fd);
        if (clase == CarpetaAbierta::Clase::NoExiste)
            return;
        if (clase == CarpetaAbierta::Clase::Enlace)
            throw errorDeArchivo(QStringLiteral("%1 es un enlace simbólico: los archivos adjuntos no se abren a través"
                                                " de enlaces. Quítelo como administrador (rm %2) y ponga en su lugar"
                                                " el archivo del asunto.")
                                     .arg(rutaDelArchivo, CarpetaAbierta::paraLaConsola(rutaDelArchivo)),
                operacion);
        if (clase != CarpetaAbierta::Clase::Archivo) {
            const QString rechazo = CarpetaAbierta::rechazo(rutaDelArchivo, clase);
            throw errorDeArchivo(!rechazo.isEmpty()
                    ? rechazo
                    : QStringLiteral("No se puede leer el archivo %1: %2")
                          .arg(rutaDelArchivo, QString::fromLocal8Bit(std::strerror(errno))),
                operacion);
        }
        auto archivo = std::make_shared<QFile>();
        archivo->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        hallado = AdjuntoLocalizado{rutaDelArchivo, archivo};
    };
    std::optional<AdjuntoLocalizado> hallado;
    abre(nombre, hallado);
    if (hallado)
        return *hallado;
    // The copy an interrupted attach marked with this name (".adjunto-0123abcd-<name>"); while a row names the
    // file, only the attach that stored the row can have marked it (attaches of a matter choose names one at a time
    // and settle others' marks first), so one such copy is the row's file.
    QStringList marcadas;
    for (const QString &enCarpeta : carpeta.nombres()) {
        const QRegularExpressionMatch m = nombreDeTemporal().match(enCarpeta);
        const std::optional<struct stat> datos = carpeta.datosDe(enCarpeta);
        if (m.hasMatch() && m.captured(1) == nombre && datos && S_ISREG(datos->st_mode))
            marcadas << enCarpeta;
    }
    if (marcadas.size() != 1
        || !c.existe(QStringLiteral("SELECT 1 FROM ArchivosAdjuntos WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"
                                    " AND RutaArchivo = ?"),
            {clave.Folio, clave.Anio, clave.CveAreaEnt, nombre}, operacion))
        return {ruta, nullptr};
    // An attach that holds its copy's lock is about to give it the name (it does so right after its commit): it
    // is given a moment. The copy is whole either way (written and synced before it was marked), so it is read
    // where it lies when it cannot be given its name.
    const QString marcada = marcadas.first();
    for (int intento = 0; intento < 40; ++intento) {
        bool colocada = false;
        if (conElCandado(carpeta, marcada, [&] { colocada = carpeta.renombra(marcada, nombre); })) {
            abre(colocada ? nombre : marcada, hallado);
            break;
        }
        if (carpeta.existe(nombre) || !carpeta.existe(marcada))
            break;
        QThread::msleep(50);
    }
    if (!hallado)
        abre(nombre, hallado);
    if (!hallado)
        abre(marcada, hallado);
    return hallado ? *hallado : AdjuntoLocalizado{ruta, nullptr};
}
