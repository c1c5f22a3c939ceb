// Every GL call that the module makes, for the meter to take off its own work; see meter.cpp.
// GL_CALL(name, result, (parameters), (arguments)). A call that gfx starts to make gets a line
// here: without one, its time counts as the module's own.

GL_CALL(glActiveTexture, void, (GLenum texture), (texture))
GL_CALL(glAttachShader, void, (GLuint program, GLuint shader), (program, shader))
GL_CALL(glBindBuffer, void, (GLenum target, GLuint buffer), (target, buffer))
GL_CALL(glBindBufferBase, void, (GLenum target, GLuint index, GLuint buffer),
        (target, index, buffer))
GL_CALL(glBindFramebuffer, void, (GLenum target, GLuint framebuffer), (target, framebuffer))
GL_CALL(glBindRenderbuffer, void, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
GL_CALL(glBindSampler, void, (GLuint unit, GLuint sampler), (unit, sampler))
GL_CALL(glBindTexture, void, (GLenum target, GLuint texture), (target, texture))
GL_CALL(glBindVertexArray, void, (GLuint array), (array))
GL_CALL(glBlendEquation, void, (GLenum mode), (mode))
GL_CALL(glBlendFunc, void, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
GL_CALL(glBlendFuncSeparate, void,
        (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha),
        (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha))
GL_CALL(glBlitFramebuffer, void,
        (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
         GLint dstY1, GLbitfield mask, GLenum filter),
        (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
GL_CALL(glBufferData, void, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),
        (target, size, data, usage))
GL_CALL(glCheckFramebufferStatus, GLenum, (GLenum target), (target))
GL_CALL(glClear, void, (GLbitfield mask), (mask))
GL_CALL(glClearColor, void, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha),
        (red, green, blue, alpha))
GL_CALL(glClearDepthf, void, (GLfloat d), (d))
GL_CALL(glColorMask, void, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),
        (red, green, blue, alpha))
GL_CALL(glCompileShader, void, (GLuint shader), (shader))
GL_CALL(glCreateProgram, GLuint, (), ())
GL_CALL(glCreateShader, GLuint, (GLenum type), (type))
GL_CALL(glCullFace, void, (GLenum mode), (mode))
GL_CALL(glDeleteBuffers, void, (GLsizei n, const GLuint* buffers), (n, buffers))
GL_CALL(glDeleteFramebuffers, void, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
GL_CALL(glDeleteProgram, void, (GLuint program), (program))
GL_CALL(glDeleteRenderbuffers, void, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
GL_CALL(glDeleteShader, void, (GLuint shader), (shader))
GL_CALL(glDeleteTextures, void, (GLsizei n, const GLuint* textures), (n, textures))
GL_CALL(glDeleteVertexArrays, void, (GLsizei n, const GLuint* arrays), (n, arrays))
GL_CALL(glDepthFunc, void, (GLenum func), (func))
GL_CALL(glDepthMask, void, (GLboolean flag), (flag))
GL_CALL(glDisable, void, (GLenum cap), (cap))
GL_CALL(glDrawElements, void, (GLenum mode, GLsizei count, GLenum type, const void* indices),
        (mode, count, type, indices))
GL_CALL(glEnable, void, (GLenum cap), (cap))
GL_CALL(glEnableVertexAttribArray, void, (GLuint index), (index))
GL_CALL(glFinish, void, (), ())
GL_CALL(glFramebufferRenderbuffer, void,
        (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),
        (target, attachment, renderbuffertarget, renderbuffer))
GL_CALL(glFrontFace, void, (GLenum mode), (mode))
GL_CALL(glGenBuffers, void, (GLsizei n, GLuint* buffers), (n, buffers))
GL_CALL(glGenFramebuffers, void, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
GL_CALL(glGenRenderbuffers, void, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
GL_CALL(glGenTextures, void, (GLsizei n, GLuint* textures), (n, textures))
GL_CALL(glGenVertexArrays, void, (GLsizei n, GLuint* arrays), (n, arrays))
GL_CALL(glGetError, GLenum, (), ())
GL_CALL(glGetIntegerv, void, (GLenum pname, GLint* data), (pname, data))
GL_CALL(glGetProgramInfoLog, void,
        (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
        (program, bufSize, length, infoLog))
GL_CALL(glGetProgramiv, void, (GLuint program, GLenum pname, GLint* params),
        (program, pname, params))
GL_CALL(glGetShaderInfoLog, void,
        (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
        (shader, bufSize, length, infoLog))
GL_CALL(glGetShaderiv, void, (GLuint shader, GLenum pname, GLint* params), (shader, pname, params))
GL_CALL(glGetUniformLocation, GLint, (GLuint program, const GLchar* name), (program, name))
GL_CALL(glLinkProgram, void, (GLuint program), (program))
GL_CALL(glPixelStorei, void, (GLenum pname, GLint param), (pname, param))
GL_CALL(glReadPixels, void,
        (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
        (x, y, width, height, format, type, pixels))
GL_CALL(glRenderbufferStorageMultisample, void,
        (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),
        (target, samples, internalformat, width, height))
GL_CALL(glShaderSource, void,
        (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
        (shader, count, string, length))
GL_CALL(glTexParameteri, void, (GLenum target, GLenum pname, GLint param), (target, pname, param))
GL_CALL(glTexStorage2D, void,
        (GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height),
        (target, levels, internalformat, width, height))
GL_CALL(glTexSubImage2D, void,
        (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
         GLenum format, GLenum type, const void* pixels),
        (target, level, xoffset, yoffset, width, height, format, type, pixels))
GL_CALL(glUniform1f, void, (GLint location, GLfloat v0), (location, v0))
GL_CALL(glUniform2fv, void, (GLint location, GLsizei count, const GLfloat* value),
        (location, count, value))
GL_CALL(glUniform3fv, void, (GLint location, GLsizei count, const GLfloat* value),
        (location, count, value))
GL_CALL(glUniform4fv, void, (GLint location, GLsizei count, const GLfloat* value),
        (location, count, value))
GL_CALL(glUniformMatrix4fv, void,
        (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
        (location, count, transpose, value))
GL_CALL(glUseProgram, void, (GLuint program), (program))
GL_CALL(glVertexAttribPointer, void,
        (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
         const void* pointer),
        (index, size, type, normalized, stride, pointer))
GL_CALL(glViewport, void, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
