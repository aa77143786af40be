#pragma once

#include "platform/render/Renderer.h"

#include <random>

namespace orvex {

/// Where particles start and which way they fly. Sphere: from within the radius, outwards. Cone: from a disc, up the
/// node's y axis within the cone angle. Ring: from a level circle, outwards. Box: from within the box, up.
ENUM(EmitterShape, Sphere, Cone, Ring, Box);
/// Camera: square to the view. Velocity: stretched along the flight. Ground: lying level.
ENUM(ParticleFacing, Camera, Velocity, Ground);
/// The built-in pictures, for a system whose material has no texture.
ENUM(ParticleLook, Glow, Disc, Ring, Star, Square);

/// What a particle system emits. A `Vector2` is a range from which each particle draws its value.
struct ParticleSettings {
    float duration = 1;
    bool loop = false;
    float delay = 0;
    /// Particles a second, and at the start of each cycle.
    float rate = 0;
    int burst = 0;
    int maxParticles = 256;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vector3 box{1, 1, 1};
    /// Particles stay behind when the node moves.
    bool worldSpace = false;

    /// In seconds.
    Vector2 life{1, 1};
    Vector2 speed{1, 1};
    Vector2 startSize{0.3f, 0.3f};
    /// Degrees a second. Particles that spin also start at a random angle.
    Vector2 spin;
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// How quickly a particle slows down: at 1, to about a third in a second.
    float drag = 0;

    Color color{1, 1, 1, 1};
    /// What colour and size are multiplied by at the end of a particle's life.
    Color endTint{1, 1, 1, 0};
    float endScale = 1;
    /// The share of its life over which a particle appears.
    float fadeIn = 0;

    ParticleFacing facing = ParticleFacing::Camera;
    ParticleLook look = ParticleLook::Glow;
    /// Without a material: adds light, or else covers like smoke.
    bool additive = true;
};

/// Emits, moves and draws particles. The operations also reach the systems on active descendants unless told not to.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    Color startColor() const { return color; }
    void startColor(Color value) { color = value; }
    float simulationSpeed() const { return m_simulationSpeed; }
    void simulationSpeed(float value) { m_simulationSpeed = value; }
    bool unscaledTime() const { return m_unscaledTime; }
    void unscaledTime(bool value) { m_unscaledTime = value; }
    bool playOnEnable() const { return m_playOnEnable; }
    void playOnEnable(bool value) { m_playOnEnable = value; }

    /// Goes on after a pause, and starts a new cycle unless one is running.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends emission; the particles live out their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Advances by hand and leaves the system paused, so that the frame does not advance it again.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    /// Whether it has particles or will emit more.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void Submit(DrawList& list) const override;

    /// Moves every playing system on by the frame's time.
    static void AdvanceAll();

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::string_view defaultShader() const override;

    List<Handle<ParticleSystem>> Family(bool withChildren) const;
    void StartCycle();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    int CountDue(float seconds);
    void Emit();
    /// Where a particle starts and which way it flies, in the node's space.
    Ray DrawLaunch();
    Vector3 DrawDirection(float minHeight);
    float Draw(Vector2 range);

    bool m_playOnEnable = true;
    bool m_unscaledTime = false;
    float m_simulationSpeed = 1;

    std::vector<Particle> m_particles;
    bool m_isEmitting = false;
    bool m_isPaused = false;
    bool m_isBurstDue = false;
    /// Negative during the delay.
    float m_cycleTime = 0;
    float m_emissionDebt = 0;
    /// Its own source, so that effects never change the game's dice.
    std::minstd_rand m_random;
};

} // namespace orvex
