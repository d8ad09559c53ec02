#include "db/procedures/Adjuntos.h"

#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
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
// copy whose attach was interrupted, which the next attach to the folder resolves (barreTemporales). The lock
// stays with the file when it is renamed.
class CopiaTemporal {
public:
    CopiaTemporal() = default;
    CopiaTemporal(const CopiaTemporal &) = delete;
    CopiaTemporal &operator=(const CopiaTemporal &) = delete;
    ~CopiaTemporal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Creates a new file of that name and locks it; false when the name is taken or the file cannot be made.
    bool crea(const QString &ruta)
    {
        const QByteArray nombre = QFile::encodeName(ruta);
        // Created as any new file, under the umask (QTemporaryFile would leave it to its owner alone, and other
        // workstations sharing the folder could not open it).
        m_fd = ::open(nombre.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return false;
        m_ruta = ruta;
        // Another attach's sweep may have taken the new file for a dead one between its creation and the lock:
        // the lock counts only on the file that still bears the name.
        struct stat propio { };
        struct stat enCarpeta { };
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(m_fd, &propio) == 0
            && ::stat(nombre.constData(), &enCarpeta) == 0 && propio.st_ino == enCarpeta.st_ino
            && propio.st_dev == enCarpeta.st_dev)
            return true;
        ::close(std::exchange(m_fd, -1));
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
    int fd() const { return m_fd; }
    const QString &ruta() const { return m_ruta; }

private:
    int m_fd = -1;
    QString m_ruta;
};

// Resolves the temporaries that interrupted attaches (killed, or whose commit was lost) left in the folder:
// those whose lock nobody holds. A copy whose row was committed takes the name the row gives it; any other is
// removed. A file that a row names is never touched, whatever its name.
void barreTemporales(const QDir &carpeta, const QList<ArchivoAdjunto> &conFila)
{
    QSet<QString> nombrados;
    for (const ArchivoAdjunto &a : conFila)
        nombrados << a.RutaArchivo;
    const QStringList temporales
        = carpeta.entryList({QStringLiteral(".adjunto-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &nombre : temporales) {
        const QRegularExpressionMatch m = nombreDeTemporal().match(nombre);
        if (!m.hasMatch() || nombrados.contains(nombre))
            continue;
        const QByteArray ruta = QFile::encodeName(carpeta.filePath(nombre));
        const int fd = ::open(ruta.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const QString destino = m.captured(1);
            const bool conFilaSinArchivo
                = !destino.isEmpty() && nombrados.contains(destino) && !QFileInfo::exists(carpeta.filePath(destino));
            if (!conFilaSinArchivo || !QFile::rename(carpeta.filePath(nombre), carpeta.filePath(destino)))
                ::unlink(ruta.constData());
        }
        ::close(fd);
    }
}

// Copies the file to a new temporary file of the folder, locked until the copy is dropped.
std::unique_ptr<CopiaTemporal> copiaTemporal(const QString &origen, const QDir &carpeta)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        throw errorDeArchivo(QStringLiteral("No se puede leer el archivo %1: %2").arg(origen, entrada.errorString()));
    auto copia = std::make_unique<CopiaTemporal>();
    // A name taken meanwhile is skipped.
    for (int intento = 0;; ++intento) {
        const QString ruta = carpeta.filePath(
            QStringLiteral(".adjunto-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (copia->crea(ruta))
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
        QFile::remove(copia->ruta());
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
        if (!a.copia->renombra(carpeta.filePath(a.guardado)))
            throw errorDeArchivo(
                QStringLiteral("No se puede colocar el archivo %1 en la carpeta %2").arg(a.guardado, carpeta.path()));
}

void quitaCopias(const std::vector<Colocacion> &archivos)
{
    for (const Colocacion &a : archivos)
        QFile::remove(a.copia->ruta());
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
    if (!QDir().mkpath(destino.path()))
        throw errorDeArchivo(QStringLiteral("No se puede crear la carpeta %1").arg(destino.path()));
    barreTemporales(destino, TKMSArchivosAdjuntos(c, clave));

    std::vector<Colocacion> archivos;
    for (const QString &nombre : nombres) {
        try {
            archivos.push_back({copiaTemporal(QDir(carpetaOrigen).filePath(QFileInfo(nombre).fileName()), destino),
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
        QSet<QString> tomados;
        for (const ArchivoAdjunto &a : TKMSArchivosAdjuntos(c, clave))
            tomados << a.RutaArchivo;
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
