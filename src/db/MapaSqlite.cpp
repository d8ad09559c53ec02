#include "db/MapaSqlite.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The mapping is handed out by blocks of the size the system maps at once when a page of a mapped file is first
// touched. A block's first touch costs far more than reading one page with a call to the system (tens of
// microseconds against a few on a virtual machine), and pays off only for a block whose pages are read again or one
// after another: a page of a block not yet handed out is read by SQLite itself, into its cache, unless it follows the
// page read just before it (a walk over pages laid in order), or its block was asked for a few times already.
constexpr sqlite3_int64 BytesPorBloque = 64 * 1024;
constexpr unsigned char VecesAntesDelMapa = 8;
constexpr unsigned char BloqueMapeado = 0xff;

// A database's main file: SQLite's view of it (the layer's methods), the system layer's file it stands for, and
// the mapping. SQLite calls a file's methods from one thread at a time.
struct Archivo {
    sqlite3_file base;
    sqlite3_file *sistema;
    int descriptor; // the system layer's descriptor of the file; -1 when it could not be told (nothing mapped)
    sqlite3_int64 limite; // bytes SQLite asked to be mapped (0: none)
    unsigned char *mapa;
    sqlite3_int64 mapeados; // bytes of the mapping
    sqlite3_int64 validos; // of those, the ones within the file when it was last looked at
    bool revisar; // the file may have changed size since: looked at again before the next page is handed out
    int prestadas; // pages handed to SQLite and not yet given back
    sqlite3_int64 siguiente; // where the page after the last one asked for begins
    std::vector<unsigned char> *bloques; // per block of the mapping: times asked for, or BloqueMapeado
};

constexpr size_t Desplazamiento = (sizeof(Archivo) + 7) & ~size_t(7);

// SQLite reads up to this many bytes past a page of a damaged file: they must lie within the mapping as well.
constexpr sqlite3_int64 ColchonAlFinal = 256;

sqlite3_vfs *sistema = nullptr;
sqlite3_vfs capa;
sqlite3_io_methods metodos;
std::atomic_bool enUso = false;

Archivo *archivo(sqlite3_file *f)
{
    return reinterpret_cast<Archivo *>(f);
}

sqlite3_file *delSistema(sqlite3_file *f)
{
    return archivo(f)->sistema;
}

void desmapea(Archivo *a)
{
    if (a->mapa)
        munmap(a->mapa, size_t(a->mapeados));
    a->mapa = nullptr;
    a->mapeados = a->validos = 0;
    a->bloques->clear();
}

// Brings the mapping to the file as it stands now, up to the limit: a file that grew is mapped further (the pages
// already mapped stay so), one that shrank is handed out only up to its end. A mapping that fails leaves the file
// read without one from then on, as SQLite's own layer does.
int mapea(Archivo *a)
{
    struct stat st { };
    if (fstat(a->descriptor, &st) != 0)
        return SQLITE_IOERR_FSTAT;
    a->revisar = false;
    const sqlite3_int64 tamano = std::min<sqlite3_int64>(st.st_size, a->limite);
    if (tamano <= a->mapeados) {
        a->validos = std::max<sqlite3_int64>(tamano, 0);
        return SQLITE_OK;
    }
    void *p = a->mapa ? mremap(a->mapa, size_t(a->mapeados), size_t(tamano), MREMAP_MAYMOVE)
                      : mmap(nullptr, size_t(tamano), PROT_READ, MAP_SHARED, a->descriptor, 0);
    if (p == MAP_FAILED) {
        desmapea(a);
        a->limite = 0;
        return SQLITE_OK;
    }
    a->mapa = static_cast<unsigned char *>(p);
    a->mapeados = a->validos = tamano;
    a->bloques->resize(size_t((tamano + BytesPorBloque - 1) / BytesPorBloque), 0);
    return SQLITE_OK;
}

int cierra(sqlite3_file *f)
{
    Archivo *a = archivo(f);
    desmapea(a);
    delete std::exchange(a->bloques, nullptr);
    return a->sistema->pMethods->xClose(a->sistema);
}

int lee(sqlite3_file *f, void *destino, int cuantos, sqlite3_int64 desde)
{
    return delSistema(f)->pMethods->xRead(delSistema(f), destino, cuantos, desde);
}

int escribe(sqlite3_file *f, const void *origen, int cuantos, sqlite3_int64 desde)
{
    return delSistema(f)->pMethods->xWrite(delSistema(f), origen, cuantos, desde);
}

int recorta(sqlite3_file *f, sqlite3_int64 tamano)
{
    Archivo *a = archivo(f);
    const int rc = a->sistema->pMethods->xTruncate(a->sistema, tamano);
    // The pages past the new end are no longer handed out; the mapping itself goes when none is lent.
    a->validos = std::min(a->validos, tamano);
    return rc;
}

int sincroniza(sqlite3_file *f, int opciones)
{
    return delSistema(f)->pMethods->xSync(delSistema(f), opciones);
}

int tamanoDe(sqlite3_file *f, sqlite3_int64 *tamano)
{
    return delSistema(f)->pMethods->xFileSize(delSistema(f), tamano);
}

int bloquea(sqlite3_file *f, int nivel)
{
    return delSistema(f)->pMethods->xLock(delSistema(f), nivel);
}

int desbloquea(sqlite3_file *f, int nivel)
{
    return delSistema(f)->pMethods->xUnlock(delSistema(f), nivel);
}

int reservado(sqlite3_file *f, int *resultado)
{
    return delSistema(f)->pMethods->xCheckReservedLock(delSistema(f), resultado);
}

int control(sqlite3_file *f, int operacion, void *argumento)
{
    Archivo *a = archivo(f);
    if (operacion != SQLITE_FCNTL_MMAP_SIZE || a->descriptor < 0)
        return a->sistema->pMethods->xFileControl(a->sistema, operacion, argumento);
    // The limit SQLite asks for (a negative one only asks what it is), taken as it comes where SQLite's own layer
    // would cut it to its build's.
    auto *valor = static_cast<sqlite3_int64 *>(argumento);
    const sqlite3_int64 nuevo = *valor;
    *valor = a->limite;
    if (nuevo >= 0 && nuevo != a->limite && a->prestadas == 0) {
        a->limite = nuevo;
        desmapea(a); // mapped again as the next page is asked for
    }
    return SQLITE_OK;
}

int sector(sqlite3_file *f)
{
    return delSistema(f)->pMethods->xSectorSize(delSistema(f));
}

int caracteristicas(sqlite3_file *f)
{
    return delSistema(f)->pMethods->xDeviceCharacteristics(delSistema(f));
}

int mapaCompartido(sqlite3_file *f, int region, int tamano, int extiende, void volatile **p)
{
    return delSistema(f)->pMethods->xShmMap(delSistema(f), region, tamano, extiende, p);
}

int bloqueoCompartido(sqlite3_file *f, int desde, int cuantos, int banderas)
{
    return delSistema(f)->pMethods->xShmLock(delSistema(f), desde, cuantos, banderas);
}

void barrera(sqlite3_file *f)
{
    delSistema(f)->pMethods->xShmBarrier(delSistema(f));
}

int liberaCompartido(sqlite3_file *f, int borra)
{
    return delSistema(f)->pMethods->xShmUnmap(delSistema(f), borra);
}

// A page from the mapping; none (SQLite then reads it) when its block is not worth mapping yet (see
// BytesPorBloque), or it lies past the mapped part of the file and the mapping cannot change while SQLite holds
// pages of it.
int presta(sqlite3_file *f, sqlite3_int64 desde, int cuantos, void **pagina)
{
    Archivo *a = archivo(f);
    *pagina = nullptr;
    if (a->descriptor < 0 || a->limite <= 0)
        return SQLITE_OK;
    const sqlite3_int64 fin = desde + cuantos + ColchonAlFinal;
    if ((a->revisar || fin > a->validos) && a->prestadas == 0) {
        const int rc = mapea(a);
        if (rc != SQLITE_OK)
            return rc;
    }
    if (a->revisar || fin > a->validos)
        return SQLITE_OK;
    const bool contigua = desde == a->siguiente;
    a->siguiente = desde + cuantos;
    unsigned char &bloque = (*a->bloques)[size_t(desde / BytesPorBloque)];
    if (bloque != BloqueMapeado) {
        if (!contigua && ++bloque < VecesAntesDelMapa)
            return SQLITE_OK;
        bloque = BloqueMapeado;
    }
    *pagina = a->mapa + desde;
    ++a->prestadas;
    return SQLITE_OK;
}

// A page given back; without one, SQLite says the file may have changed under it (another connection wrote): its
// size is looked at again before the next page is handed out. The mapping shows the file's pages as they are now,
// so it stays, and with it the pages already mapped.
int devuelve(sqlite3_file *f, sqlite3_int64, void *pagina)
{
    Archivo *a = archivo(f);
    if (pagina) {
        if (a->prestadas > 0)
            --a->prestadas;
    } else {
        a->revisar = true;
    }
    return SQLITE_OK;
}

// The system layer's descriptor of a file it opened: the first field after three pointers in the system layer's
// file, checked against the file itself (the same device and inode as the path's), since SQLite does not give it.
int descriptorDe(sqlite3_file *f, const char *ruta)
{
    if (!ruta)
        return -1;
    const int descriptor = *reinterpret_cast<const int *>(reinterpret_cast<const char *>(f) + 3 * sizeof(void *));
    struct stat abierto { };
    struct stat enRuta { };
    if (descriptor < 0 || fstat(descriptor, &abierto) != 0 || stat(ruta, &enRuta) != 0 || !S_ISREG(abierto.st_mode)
        || abierto.st_dev != enRuta.st_dev || abierto.st_ino != enRuta.st_ino)
        return -1;
    return descriptor;
}

int abre(sqlite3_vfs *, const char *ruta, sqlite3_file *f, int banderas, int *salida)
{
    // Only a database's main file is mapped; every other file is the system layer's own.
    if (!(banderas & SQLITE_OPEN_MAIN_DB))
        return sistema->xOpen(sistema, ruta, f, banderas, salida);
    Archivo *a = archivo(f);
    a->base.pMethods = nullptr;
    a->sistema = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(f) + Desplazamiento);
    a->sistema->pMethods = nullptr;
    a->descriptor = -1;
    a->limite = 0;
    a->mapa = nullptr;
    a->mapeados = a->validos = 0;
    a->revisar = false;
    a->prestadas = 0;
    a->siguiente = -1;
    a->bloques = nullptr;
    const int rc = sistema->xOpen(sistema, ruta, a->sistema, banderas, salida);
    if (!a->sistema->pMethods)
        return rc;
    // SQLite closes through the layer whatever the result, once the system layer's file has methods.
    a->base.pMethods = &metodos;
    a->bloques = new std::vector<unsigned char>;
    if (rc == SQLITE_OK && a->sistema->pMethods->iVersion >= 3)
        a->descriptor = descriptorDe(a->sistema, ruta);
    return rc;
}

} // namespace

namespace MapaSqlite {

void instala()
{
    static std::once_flag unaVez;
    std::call_once(unaVez, [] {
        if constexpr (sizeof(void *) < 8)
            return; // a whole file would not fit in the address space
        if (sqlite3_initialize() != SQLITE_OK)
            return;
        sistema = sqlite3_vfs_find("unix");
        if (!sistema || sistema->iVersion < 3)
            return;
        capa = *sistema;
        capa.pNext = nullptr;
        capa.zName = "velta-mapa";
        capa.szOsFile = int(Desplazamiento) + sistema->szOsFile;
        capa.xOpen = abre;
        metodos = sqlite3_io_methods{3, cierra, lee, escribe, recorta, sincroniza, tamanoDe, bloquea, desbloquea,
            reservado, control, sector, caracteristicas, mapaCompartido, bloqueoCompartido, barrera, liberaCompartido,
            presta, devuelve};
        if (sqlite3_vfs_register(&capa, 1) == SQLITE_OK)
            enUso = true;
    });
}

bool instalado()
{
    return enUso;
}

} // namespace MapaSqlite
