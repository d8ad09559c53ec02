#include "db/procedures/Adjuntos.h"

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
#include <memory>
#include <optional>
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

ErrorBD errorDeArchivo(const QString &texto)
{
    return ErrorBD(NumeroError::Archivo, texto, QStringLiteral("adjuntar los archivos"));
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

// A temporary copy, locked (flock) from its creation until its attach ends: a lock nobody holds is the mark of a
// copy whose attach was interrupted, which later attaches resolve (barreTemporales). The lock stays with the file
// when it is renamed. Each copy is also noted in the folder of attaches under way at the attachments folder's root
// (the note made before the copy, removed once the copy took its name or was removed), so that an attach to any
// matter finds what a killed attach left in another matter's folder without walking every folder.
class CopiaTemporal {
public:
    CopiaTemporal() = default;
    CopiaTemporal(const CopiaTemporal &) = delete;
    CopiaTemporal &operator=(const CopiaTemporal &) = delete;
    ~CopiaTemporal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // A copy left unresolved (its attach's outcome unknown) keeps its note for a later attach.
        if (m_resuelta && !m_nota.isEmpty())
            QFile::remove(m_nota);
    }

    // Notes the copy, then creates a new file of that name and locks it; false when the name is taken or the
    // file cannot be made.
    bool crea(const QString &ruta, const QString &nota)
    {
        const QByteArray nombre = QFile::encodeName(ruta);
        const int fdNota = ::open(QFile::encodeName(nota).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNota < 0)
            return false;
        ::close(fdNota);
        // Created as any new file, under the umask (QTemporaryFile would leave it to its owner alone, and other
        // workstations sharing the folder could not open it).
        m_fd = ::open(nombre.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            const int error = errno;
            QFile::remove(nota);
            errno = error;
            return false;
        }
        m_ruta = ruta;
        m_nota = nota;
        // Another attach's sweep may have taken the new file for a dead one between its creation and the lock:
        // the lock counts only on the file that still bears the name.
        struct stat propio { };
        struct stat enCarpeta { };
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(m_fd, &propio) == 0
            && ::stat(nombre.constData(), &enCarpeta) == 0 && propio.st_ino == enCarpeta.st_ino
            && propio.st_dev == enCarpeta.st_dev)
            return true;
        ::close(std::exchange(m_fd, -1));
        QFile::remove(std::exchange(m_nota, QString()));
        errno = EEXIST;
        return false;
    }
    // Gives the copy a new name in its folder (its lock goes with it); false when it cannot.
    bool renombra(const QString &ruta)
    {
        if (!QFile::rename(m_ruta, ruta))
            return false;
        m_ruta = ruta;
        return true;
    }
    // Gives the copy the name its committed row gives it: nothing is left to resolve.
    bool coloca(const QString &ruta)
    {
        m_resuelta = renombra(ruta);
        return m_resuelta;
    }
    // Removes the copy of an attach that stored nothing.
    void quita()
    {
        QFile::remove(m_ruta);
        m_resuelta = true;
    }
    int fd() const { return m_fd; }
    const QString &ruta() const { return m_ruta; }

private:
    int m_fd = -1;
    QString m_ruta;
    QString m_nota;
    bool m_resuelta = false;
};

// How old a temporary copy whose lock nobody holds must be before an attach removes it, as the time since its last
// byte was written. After that byte an attach only waits on the database (each save gives up within a minute, and
// a commit left unanswered is settled by one more) before its copies take their names or go; a day is far beyond
// that, and also beyond a source on a network share that stalls mid-copy and the clock difference between a
// workstation and the file server that stamps the copy, where the lock alone (not seen across every kind of
// shared folder) cannot be trusted.
constexpr std::chrono::hours EdadDeAbandono{24};

bool esAbandonado(const QFileInfo &archivo)
{
    return archivo.lastModified().secsTo(QDateTime::currentDateTime())
        > std::chrono::duration_cast<std::chrono::seconds>(EdadDeAbandono).count();
}

// The folder of the notes of attaches under way, at the attachments folder's root; hidden, like the copies.
QString carpetaDeNotas(const QString &carpetaAdjuntos)
{
    return QDir(carpetaAdjuntos).filePath(QStringLiteral(".adjuntos-en-curso"));
}

// A copy's note: its path under the attachments folder, as one file name.
QString notaDe(const QString &carpetaAdjuntos, const QString &copia)
{
    return QDir(carpetaDeNotas(carpetaAdjuntos))
        .filePath(QString::fromLatin1(QUrl::toPercentEncoding(QDir(carpetaAdjuntos).relativeFilePath(copia))));
}

// The stored names of the matter's rows.
QSet<QString> nombresConFila(const QList<ArchivoAdjunto> &filas)
{
    QSet<QString> nombrados;
    for (const ArchivoAdjunto &a : filas)
        nombrados << a.RutaArchivo;
    return nombrados;
}

// Runs `accion` on the file with its lock taken (the file still bearing that name), and tells whether it could:
// false when a live attach holds the lock or the file is gone.
template <typename F> bool conElCandado(const QString &ruta, F &&accion)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd = ::open(nombre.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat propio { };
    struct stat enCarpeta { };
    const bool tomado = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &propio) == 0
        && ::stat(nombre.constData(), &enCarpeta) == 0 && propio.st_ino == enCarpeta.st_ino
        && propio.st_dev == enCarpeta.st_dev;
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
void barreTemporales(const QDir &carpeta, const QList<ArchivoAdjunto> &conFila, bool bajoElCandado = false)
{
    const QSet<QString> nombrados = nombresConFila(conFila);
    const QStringList temporales
        = carpeta.entryList({QStringLiteral(".adjunto-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &nombre : temporales) {
        const QRegularExpressionMatch m = nombreDeTemporal().match(nombre);
        if (!m.hasMatch() || nombrados.contains(nombre))
            continue;
        const QString ruta = carpeta.filePath(nombre);
        const QString destino = m.captured(1);
        if (!destino.isEmpty() && nombrados.contains(destino)) {
            if (!QFileInfo::exists(carpeta.filePath(destino)))
                conElCandado(ruta, [&] { QFile::rename(ruta, carpeta.filePath(destino)); });
            continue;
        }
        if (bajoElCandado && !destino.isEmpty())
            QFile::remove(ruta);
        else if (esAbandonado(QFileInfo(ruta)))
            conElCandado(ruta, [&] { QFile::remove(ruta); });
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
// nothing of its copy is left unresolved. Throws ErrorBD when the rows cannot be read.
void barreNotas(Conexion &c, const QString &carpetaAdjuntos)
{
    const QDir notas(carpetaDeNotas(carpetaAdjuntos));
    for (const QFileInfo &nota : notas.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!esAbandonado(nota))
            continue;
        const QString relativa = QUrl::fromPercentEncoding(nota.fileName().toLatin1());
        const std::optional<ClaveAsunto> clave = asuntoDeLaRuta(relativa);
        const QRegularExpressionMatch m = nombreDeTemporal().match(QFileInfo(relativa).fileName());
        if (!clave || !m.hasMatch()) {
            QFile::remove(nota.filePath());
            continue;
        }
        const QDir carpeta(QFileInfo(QDir(carpetaAdjuntos).filePath(relativa)).path());
        const QList<ArchivoAdjunto> filas = TKMSArchivosAdjuntos(c, *clave);
        barreTemporales(carpeta, filas);
        // The copy under its first name or marked with the name it was to take.
        const QString copia = QFileInfo(relativa).fileName();
        const QSet<QString> nombrados = nombresConFila(filas);
        bool queda = false;
        for (const QString &nombre :
            carpeta.entryList({copia, copia + QStringLiteral("-*")}, QDir::Files | QDir::Hidden | QDir::System))
            queda = queda || (nombreDeTemporal().match(nombre).hasMatch() && !nombrados.contains(nombre));
        if (!queda)
            QFile::remove(nota.filePath());
    }
}

// Copies the file to a new temporary file of the folder, locked until the copy is dropped.
std::unique_ptr<CopiaTemporal> copiaTemporal(const QString &origen, const QDir &carpeta, const QString &carpetaAdjuntos)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        throw errorDeArchivo(QStringLiteral("No se puede leer el archivo %1: %2").arg(origen, entrada.errorString()));
    auto copia = std::make_unique<CopiaTemporal>();
    // A name taken meanwhile is skipped.
    for (int intento = 0;; ++intento) {
        const QString ruta = carpeta.filePath(
            QStringLiteral(".adjunto-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (copia->crea(ruta, notaDe(carpetaAdjuntos, ruta)))
            break;
        if (errno != EEXIST || intento == 100)
            throw errorDeArchivo(QStringLiteral("No se puede escribir en la carpeta %1: %2")
                                     .arg(carpeta.path(), QString::fromLocal8Bit(std::strerror(errno))));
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
QString nombreLibre(const QDir &carpeta, const QString &nombre, const QSet<QString> &tomados)
{
    for (int n = 1; n < 10000; ++n) {
        const QString candidato = variante(nombre, n);
        if (!tomados.contains(candidato) && !QFileInfo::exists(carpeta.filePath(candidato)))
            return candidato;
    }
    throw errorDeArchivo(
        QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(nombre, carpeta.path()));
}

// One file of an attach: its copy, the name the user knows and the name it is stored under.
struct Colocacion {
    std::unique_ptr<CopiaTemporal> copia;
    QString nombre;
    QString guardado;
};

// Gives each committed copy its name; never replaces a file (a name another program took meanwhile is
// reported: its row stays, and the copy under its temporary name, for whoever looks).
void colocaCopias(const QDir &carpeta, std::vector<Colocacion> &archivos)
{
    for (Colocacion &a : archivos)
        if (!a.copia->coloca(carpeta.filePath(a.guardado)))
            throw errorDeArchivo(
                QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(a.guardado, carpeta.path()));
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
    const QDir destino(QFileInfo(RutaDeAdjunto(carpetaAdjuntos, clave, QStringLiteral("x"))).path());
    for (const QString &carpeta : {destino.path(), carpetaDeNotas(carpetaAdjuntos)})
        if (!QDir().mkpath(carpeta))
            throw errorDeArchivo(QStringLiteral("No se puede crear la carpeta %1").arg(carpeta));
    barreTemporales(destino, TKMSArchivosAdjuntos(c, clave));
    barreNotas(c, carpetaAdjuntos);

    std::vector<Colocacion> archivos;
    for (const QString &nombre : nombres) {
        try {
            archivos.push_back(
                {copiaTemporal(QDir(carpetaOrigen).filePath(QFileInfo(nombre).fileName()), destino, carpetaAdjuntos),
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
            const QString marcada = a.copia->ruta() + QLatin1Char('-') + a.guardado;
            if (!a.copia->renombra(marcada))
                throw errorDeArchivo(
                    QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(a.nombre, destino.path()));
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

QString LocalizaAdjunto(
    Conexion &c, const QString &carpetaAdjuntos, const ClaveAsunto &clave, const QString &RutaArchivo)
{
    const QString ruta = RutaDeAdjunto(carpetaAdjuntos, clave, RutaArchivo);
    if (QFileInfo::exists(ruta))
        return ruta;
    // The copy an interrupted attach marked with this name (".adjunto-0123abcd-<name>"); while a row names the
    // file, only the attach that stored the row can have marked it (attaches of a matter choose names one at a time
    // and settle others' marks first), so one such copy is the row's file.
    const QFileInfo info(ruta);
    const QDir carpeta = info.dir();
    QStringList marcadas;
    for (const QString &nombre :
        carpeta.entryList({QStringLiteral(".adjunto-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = nombreDeTemporal().match(nombre);
        if (m.hasMatch() && m.captured(1) == info.fileName())
            marcadas << carpeta.filePath(nombre);
    }
    if (marcadas.size() != 1
        || !c.existe(QStringLiteral("SELECT 1 FROM ArchivosAdjuntos WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"
                                    " AND RutaArchivo = ?"),
            {clave.Folio, clave.Anio, clave.CveAreaEnt, info.fileName()}, QStringLiteral("consultar los archivos")))
        return ruta;
    // An attach that holds its copy's lock is about to give it the name (it does so right after its commit): it
    // is given a moment. The copy is whole either way (written and synced before it was marked), so it is read
    // where it lies when it cannot be given its name.
    const QString marcada = marcadas.first();
    for (int intento = 0; intento < 40; ++intento) {
        bool colocada = false;
        if (conElCandado(marcada, [&] { colocada = QFile::rename(marcada, ruta); }))
            return colocada ? ruta : marcada;
        if (QFileInfo::exists(ruta))
            return ruta;
        if (!QFileInfo::exists(marcada))
            break;
        QThread::msleep(50);
    }
    return QFileInfo::exists(marcada) ? marcada : ruta;
}
