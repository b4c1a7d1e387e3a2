#include "runtime/win/picture.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstring>

#include "runtime/portable/bitmap_file.h"

namespace rt {
namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (ptr_ != nullptr) ptr_->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  T** operator&() { return &ptr_; }
  T* operator->() const { return ptr_; }
  T* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

 private:
  T* ptr_ = nullptr;
};

// The thread's COM apartment, entered once for WIC.
bool EnsureCom() {
  static const HRESULT result = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
}

}  // namespace

const unsigned char* Picture::PixelAt(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const std::size_t row = static_cast<std::size_t>(height - 1 - y);
  return bits.data() + row * RowStride() + static_cast<std::size_t>(x) * 3;
}

Picture DecodeJpeg(const void* data, std::size_t size) {
  Picture picture;
  if (data == nullptr || size == 0 || size > 0x7FFFFFFF || !EnsureCom()) return picture;

  ComPtr<IWICImagingFactory> factory;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
    return picture;
  ComPtr<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)),
                                          static_cast<DWORD>(size))))
    return picture;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decoder)))
    return picture;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, &frame))) return picture;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return picture;
  UINT width = 0, height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 16384 ||
      height > 16384)
    return picture;

  picture.width = static_cast<std::int32_t>(width);
  picture.height = static_cast<std::int32_t>(height);
  const std::size_t stride = picture.RowStride();
  std::vector<unsigned char> top_down(stride * height);
  if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(stride),
                                   static_cast<UINT>(top_down.size()), top_down.data())))
    return Picture{};
  // WIC hands the rows top-down; a DIB keeps the bottom row first.
  picture.bits.resize(top_down.size());
  for (UINT y = 0; y < height; ++y) {
    std::memcpy(picture.bits.data() + (height - 1 - y) * stride, top_down.data() + y * stride,
                stride);
  }
  return picture;
}

Picture DecodeJpegResource(int id) {
  HMODULE module = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));
  if (resource == nullptr) return Picture{};
  HGLOBAL loaded = ::LoadResource(module, resource);
  const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  return DecodeJpeg(data, ::SizeofResource(module, resource));
}

namespace {

bool WriteAll(HANDLE file, const void* data, std::size_t size) {
  DWORD written = 0;
  return ::WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

}  // namespace

bool SavePicture(const Picture& picture, const std::string& path) {
  unsigned char headers[tilvera::kBitmapHeadersSize];
  if (picture.empty() || !tilvera::EncodeBitmapHeaders(picture.width, picture.height, headers))
    return false;
  // The picture's rows are already the file's rows (bottom-up, blue, green,
  // red, padded to 4 bytes), so they go to the file straight from the
  // picture: a copy of the whole file first would touch as many fresh pages
  // again (12 MiB for the large panorama), which costs more than the write.
  const std::size_t image_bytes = picture.RowStride() * static_cast<std::size_t>(picture.height);
  if (picture.bits.size() < image_bytes) return false;

  HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool ok = WriteAll(handle, headers, sizeof headers) &&
                  WriteAll(handle, picture.bits.data(), image_bytes);
  ::CloseHandle(handle);
  if (!ok) ::DeleteFileA(path.c_str());
  return ok;
}

}  // namespace rt
